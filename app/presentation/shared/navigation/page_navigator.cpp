#include "presentation/shared/navigation/page_navigator.h"

#include <QPointer>

#include "presentation/common/dialogs/embedded_navigator.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"

namespace hm {
namespace {

// Pushes the built page and wires its handle: closing pops it (the stack's first page closes the dialog
// around it), replacing swaps it for the next page in the same place.
void pushPageOnto(EmbeddedNavigator* stack, const PageNavigator::Builder& build,
                  std::function<void()> onClosed, std::function<void()> closeRoot) {
    QPointer<EmbeddedNavigator> guard(stack);
    auto page = std::make_shared<QPointer<QWidget>>();
    PageHandle handle;
    handle.close = [guard, page, closeRoot] {
        if (!guard || !*page) return;
        if (guard->indexOf(*page) == 0) {
            if (closeRoot) closeRoot();
            return;
        }
        QWidget* widget = *page;
        guard->removeWidget(widget);
        widget->deleteLater();
        guard->setCurrentIndex(guard->count() - 1);
    };
    handle.replace = [guard, page](QWidget* next) {
        if (!guard || !*page || !next) return;
        QWidget* widget = *page;
        const int index = guard->indexOf(widget);
        guard->insertWidget(index, next);
        guard->removeWidget(widget);
        widget->deleteLater();
        guard->setCurrentWidget(next);
        *page = next;
    };
    QWidget* widget = build(handle);
    if (!widget) return;
    *page = widget;
    if (onClosed) QObject::connect(widget, &QObject::destroyed, stack, [onClosed] { onClosed(); });
    stack->push(widget);
}

}  // namespace

PageNavigator PageNavigator::forHost(QWidget* host) {
    QPointer<QWidget> guard(host);
    PageNavigator navigator;
    navigator.push = [guard](Builder build, std::function<void()> onClosed) {
        if (!guard || !build) return;
        if (EmbeddedNavigator* stack = EmbeddedNavigator::of(guard)) {
            pushPageOnto(stack, build, std::move(onClosed), {});
            return;
        }
        auto* dialog = new EmbeddedScreenDialog({}, guard->window());
        QPointer<EmbeddedScreenDialog> box(dialog);
        pushPageOnto(dialog->navigator(), build, {}, [box] {
            if (box) box->reject();
        });
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog, onClosed] {
            dialog->deleteLater();
            if (onClosed) onClosed();
        });
        dialog->setWindowModality(Qt::WindowModal);
        dialog->open();
    };
    return navigator;
}

}  // namespace hm
