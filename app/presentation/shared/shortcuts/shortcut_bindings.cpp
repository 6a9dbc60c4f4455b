#include "presentation/shared/shortcuts/shortcut_bindings.h"

#include <QApplication>
#include <QShortcut>

namespace hm {
namespace {

std::function<void()> orNothing(std::function<void()> action) {
    if (action) return action;
    return [] {};
}

}  // namespace

ShortcutBindings::ShortcutBindings(QWidget* owner, const ShortcutTable& table, Actions actions,
                                   Qt::ShortcutContext context)
    : QObject(owner) {
    for (const auto& [keys, intent] : table) {
        const auto action = actions.find(intent);
        if (action == actions.end() || !action->second) continue;
        auto* shortcut = new QShortcut(keys, owner);
        shortcut->setContext(context);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, action->second);
    }
}

ListShortcutsWrapper::ListShortcutsWrapper(QWidget* child, Callbacks callbacks) : QObject(child) {
    ShortcutBindings::Actions actions{
        {ShortcutIntent::newItem, orNothing(std::move(callbacks.newItem))},
        {ShortcutIntent::search, orNothing(std::move(callbacks.search))},
        {ShortcutIntent::filters, orNothing(std::move(callbacks.filters))},
        {ShortcutIntent::refresh, orNothing(std::move(callbacks.refresh))},
    };
    new ShortcutBindings(child, KeyboardShortcutsService::listShortcuts(), std::move(actions),
                         Qt::WidgetWithChildrenShortcut);
    // The keys work as soon as the list shows, without a click into it first.
    if (child->focusPolicy() == Qt::NoFocus) child->setFocusPolicy(Qt::StrongFocus);
    QMetaObject::invokeMethod(
        child,
        [child] {
            if (!child->isAncestorOf(QApplication::focusWidget())) child->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

FormShortcutsWrapper::FormShortcutsWrapper(QWidget* child, Callbacks callbacks) : QObject(child) {
    ShortcutBindings::Actions actions{
        {ShortcutIntent::save, orNothing(std::move(callbacks.save))},
        {ShortcutIntent::submitAndClose, orNothing(std::move(callbacks.saveAndClose))},
    };
    new ShortcutBindings(child, KeyboardShortcutsService::formShortcuts(), std::move(actions),
                         Qt::WidgetWithChildrenShortcut);
}

}  // namespace hm
