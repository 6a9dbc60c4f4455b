#include "presentation/common/dialogs/embedded_screen_dialog.h"

#include <QEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/embedded_navigator.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

struct DetailBuilders {
    std::function<QWidget*(const QString&)> invoice;
    std::function<QWidget*(const QString&)> order;
};

DetailBuilders& detailBuilders() {
    static DetailBuilders builders;
    return builders;
}

EmbeddedScreenDialog* dialogOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("EmbeddedScreenDialog"))
            return static_cast<EmbeddedScreenDialog*>(const_cast<QWidget*>(w));
    return nullptr;
}

// Pushes a location on the application's router; `onClosed` runs once that page has left the stack.
void pushLocation(const QString& location, std::function<void()> onClosed) {
    const ShellRouter& router = shellTargetRouter();
    if (onClosed && router.pushThen) {
        router.pushThen(location, std::move(onClosed));
        return;
    }
    navigateFromShell(location, true);
}

void openDetail(QWidget* context, const std::function<QWidget*(const QString&)>& builder, const QString& id,
                const QString& path, bool embedded, std::function<void()> onClosed) {
    EmbeddedNavigator* navigator = EmbeddedNavigator::of(context);
    if (embedded && navigator && builder) {
        QWidget* screen = builder(id);
        // A page of the dialog's own stack is deleted when it is popped or when the dialog closes.
        if (onClosed)
            QObject::connect(screen, &QObject::destroyed, [onClosed = std::move(onClosed)] { onClosed(); });
        navigator->push(screen);
        return;
    }
    pushLocation(path + QLatin1Char('/') + id, std::move(onClosed));
}

}  // namespace

QSize EmbeddedScreenDialog::boxFor(const QSize& window) {
    return {static_cast<int>(std::lround(0.95 * window.width())),
            static_cast<int>(std::lround(0.92 * window.height()))};
}

EmbeddedScreenDialog::EmbeddedScreenDialog(ScreenBuilder screen, QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("EmbeddedScreenDialog"));
    setMinimumWidth(280);
    setStyleSheet(QStringLiteral("#EmbeddedScreenDialog { background: %1; border-radius: %2px; }")
                      .arg(AppColors::css(AppTheme::current().scheme.surface))
                      .arg(scaledRadius(this, 12)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator_ = new EmbeddedNavigator(this);
    layout->addWidget(navigator_);
    if (screen) navigator_->push(screen());
    if (window) window->installEventFilter(this);
    fit();
}

void EmbeddedScreenDialog::fit() {
    if (!parentWidget()) return;
    QSize box = boxFor(parentWidget()->size());
    // The dialog keeps 24 pixels from the window's edges.
    box = box.boundedTo(parentWidget()->size() - QSize(48, 48)).expandedTo(QSize(280, 0));
    resize(box);
}

bool EmbeddedScreenDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) fit();
    return QDialog::eventFilter(watched, event);
}

void EmbeddedScreenDialog::finishWith(QVariant value) {
    value_ = std::move(value);
    accept();
}

bool EmbeddedScope::of(const QWidget* context) {
    return dialogOf(context) != nullptr;
}

QCoro::Task<std::optional<QVariant>> showEmbeddedScreenDialog(QWidget* context,
                                                              EmbeddedScreenDialog::ScreenBuilder screen) {
    if (!context) co_return std::nullopt;
    QPointer<EmbeddedScreenDialog> dialog = new EmbeddedScreenDialog(std::move(screen), context->window());
    // runDialog deletes the dialog later, so the value is read as soon as it finished.
    std::optional<QVariant> value;
    QObject::connect(dialog.data(), &QDialog::finished, dialog.data(), [dialog, &value] {
        if (dialog) value = dialog->value();
    });
    co_await runDialog(dialog.data());
    co_return std::optional<QVariant>(value);
}

QAbstractButton* embeddedDialogLeading(QWidget* context) {
    auto* button = new QToolButton(context);
    const QColor ink = AppTheme::current().scheme.onSurface;
    EmbeddedNavigator* navigator = EmbeddedNavigator::of(context);
    const bool back = navigator && navigator->canPop();
    button->setObjectName(back ? QStringLiteral("EmbeddedBack") : QStringLiteral("EmbeddedClose"));
    button->setIcon(glyphIcon(back ? Glyph::arrowBack : Glyph::close, 24, ink));
    button->setIconSize(QSize(24, 24));
    QObject::connect(button, &QToolButton::clicked, button, [button, back] {
        if (back) {
            if (EmbeddedNavigator* nav = EmbeddedNavigator::of(button)) nav->pop();
        } else if (EmbeddedScreenDialog* dialog = dialogOf(button)) {
            dialog->reject();
        }
    });
    return button;
}

void setEmbeddedDetailBuilders(std::function<QWidget*(const QString&)> invoice,
                               std::function<QWidget*(const QString&)> order) {
    detailBuilders() = {std::move(invoice), std::move(order)};
}

void setEmbeddedInvoiceDetailBuilder(std::function<QWidget*(const QString&)> invoice) {
    detailBuilders().invoice = std::move(invoice);
}

void closeEmbeddedScreenDialog(QWidget* context) {
    if (EmbeddedScreenDialog* dialog = dialogOf(context)) dialog->reject();
}

void openInvoiceDetail(QWidget* context, const QString& invoiceId, bool embedded,
                       std::function<void()> onClosed) {
    openDetail(context, detailBuilders().invoice, invoiceId, QStringLiteral("/invoices/detail"), embedded,
               std::move(onClosed));
}

void openOrderDetail(QWidget* context, const QString& orderId, bool embedded) {
    openDetail(context, detailBuilders().order, orderId, QStringLiteral("/orders/detail"), embedded, {});
}

void popAfterEmbeddedAction(QWidget* context, const QString& fallbackPath, bool embedded) {
    if (embedded) {
        EmbeddedNavigator* navigator = EmbeddedNavigator::of(context);
        if (navigator && navigator->canPop()) {
            navigator->pop();
            return;
        }
        if (EmbeddedScreenDialog* dialog = dialogOf(context)) dialog->reject();
        return;
    }
    const ShellRouter& router = shellTargetRouter();
    if (router.canPop && router.canPop() && router.pop)
        router.pop();
    else
        navigateFromShell(fallbackPath);
}

void pushFromEmbedded(QWidget* context, const QString& path, std::function<void()> onClosed) {
    // The router is reached through the shell, which outlives the dialog closed here.
    if (EmbeddedScreenDialog* dialog = dialogOf(context)) dialog->reject();
    pushLocation(path, std::move(onClosed));
}

void pushNamedFromEmbedded(QWidget* context, const QString& clientId) {
    pushFromEmbedded(context, QStringLiteral("/clients/detail/") + clientId);
}

}  // namespace hm
