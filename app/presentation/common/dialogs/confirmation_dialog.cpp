#include "presentation/common/dialogs/confirmation_dialog.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/banners/info_banner.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Texts of the dialogs, in one place until the catalogue getters replace them.
QString confirmText() {
    return QStringLiteral("Confirm");
}
QString cancelText() {
    return QStringLiteral("Cancel");
}
QString deleteText() {
    return QStringLiteral("Delete");
}
QString archiveText() {
    return QStringLiteral("Archive");
}
QString whatHappensNextText() {
    return QStringLiteral("What happens next");
}

constexpr int kCancelled = 2;

int windowWidthOf(const QWidget* widget) {
    return widget && widget->window() ? widget->window()->width() : 1024;
}

void sizeForWindow(QDialog* dialog, const QWidget* parent) {
    const DialogConstraints limits = AppTheme::dialogConstraintsFor(windowWidthOf(parent));
    dialog->setMinimumWidth(std::min(static_cast<int>(limits.minWidth), windowWidthOf(parent)));
    dialog->setMaximumWidth(static_cast<int>(limits.maxWidth));
}

}  // namespace

QCoro::Task<int> runDialog(QDialog* dialog) {
    QPointer<QDialog> guard(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    const int code = co_await qCoro(dialog, &QDialog::finished);
    if (guard) guard->deleteLater();
    co_return code;
}

ConfirmationDialog::ConfirmationDialog(const ConfirmationOptions& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ConfirmationDialog"));
    setWindowTitle(options.title);
    const ThemeData& theme = AppTheme::current();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    if (options.icon) {
        const QColor color =
            options.type == ConfirmationDialogType::destructive ? QColor::fromRgba(HmFixed::kDanger)
            : options.type == ConfirmationDialogType::warning   ? QColor::fromRgba(HmFixed::kWarning)
                                                                : theme.scheme.onSurfaceVariant;
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("ConfirmationIcon"));
        icon->setPixmap(glyphPixmap(options.icon, 32, color));
        icon->setProperty("hmIconColor", color);
        column->addWidget(icon);
    }
    auto* title = new QLabel(options.title, this);
    title->setObjectName(QStringLiteral("ConfirmationTitle"));
    styleLabel(title, TextRole::headlineSmall);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* message = new QLabel(options.message, this);
    message->setObjectName(QStringLiteral("ConfirmationMessage"));
    styleLabel(message, TextRole::bodyLarge);
    message->setWordWrap(true);
    column->addWidget(message);
    if (!options.details.isEmpty()) {
        InfoBannerOptions banner;
        banner.title = whatHappensNextText();
        banner.message = options.details;
        banner.type = options.type == ConfirmationDialogType::destructive ? InfoBannerType::warning
                                                                          : InfoBannerType::info;
        column->addWidget(new InfoBanner(banner, this));
    }
    const bool destructive = options.type == ConfirmationDialogType::destructive;
    QList<DialogAction> actions{
        DialogAction{options.cancelLabel.isEmpty() ? cancelText() : options.cancelLabel,
                     [this] {
                         answer_ = false;
                         done(kCancelled);
                     }},
        DialogAction{options.confirmLabel.isEmpty() ? confirmText() : options.confirmLabel,
                     [this] {
                         answer_ = true;
                         done(QDialog::Accepted);
                     },
                     0, true, destructive},
    };
    column->addSpacing(8);
    // Two buttons never fold into a menu, so the narrow rule only changes the cancel button's style.
    column->addWidget(new DialogActions(actions, windowWidthOf(parent), this));
    sizeForWindow(this, parent);
}

QCoro::Task<std::optional<bool>> ConfirmationDialog::show(QWidget* context, ConfirmationOptions options) {
    if (!context) co_return std::nullopt;
    auto* dialog = new ConfirmationDialog(options, context);
    QPointer<ConfirmationDialog> guard(dialog);
    co_await runDialog(dialog);
    co_return guard ? guard->answer() : std::nullopt;
}

ConfirmationOptions ConfirmationDialog::deleteOptions(QString title, QString message) {
    return ConfirmationOptions{std::move(title), std::move(message), ConfirmationDialogType::destructive,
                               deleteText(),     QString(),          Glyph::deleteOutline,
                               QString()};
}

ConfirmationOptions ConfirmationDialog::softDeleteOptions(QString title, QString message) {
    return ConfirmationOptions{std::move(title), std::move(message), ConfirmationDialogType::warning,
                               archiveText(),    QString(),          Glyph::archive,
                               QString()};
}

QCoro::Task<std::optional<bool>> ConfirmationDialog::showDelete(QWidget* context, QString title,
                                                                QString message) {
    co_return co_await show(context, deleteOptions(std::move(title), std::move(message)));
}

QCoro::Task<std::optional<bool>> ConfirmationDialog::showSoftDelete(QWidget* context, QString title,
                                                                    QString message) {
    co_return co_await show(context, softDeleteOptions(std::move(title), std::move(message)));
}

AppConfirmDialog::AppConfirmDialog(const QString& titleText, const QString& messageText,
                                   const QString& confirm, bool isDangerous, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AppConfirmDialog"));
    setWindowTitle(titleText);
    const ThemeData& theme = AppTheme::current();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* title = new QLabel(titleText, this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* message = new QLabel(messageText, this);
    styleLabel(message, TextRole::bodyMedium, theme.scheme.onSurfaceVariant);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new QPushButton(cancelText(), this);
    cancel->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancelled); });
    auto* ok = new QPushButton(confirm.isEmpty() ? confirmText() : confirm, this);
    ok->setObjectName(QStringLiteral("AppConfirmOk"));
    ok->setStyleSheet(
        QStringLiteral("background: %1; color: white;")
            .arg(isDangerous ? QColor::fromRgba(HmFixed::kDanger).name() : theme.scheme.primary.name()));
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    row->addWidget(cancel);
    row->addWidget(ok);
    row->addStretch(1);
    column->addLayout(row);
    sizeForWindow(this, parent);
}

QCoro::Task<bool> AppConfirmDialog::show(QWidget* context, QString title, QString message,
                                         QString confirmText, bool isDangerous) {
    if (!context) co_return false;
    const int code =
        co_await runDialog(new AppConfirmDialog(title, message, confirmText, isDangerous, context));
    co_return code == QDialog::Accepted;
}

}  // namespace hm
