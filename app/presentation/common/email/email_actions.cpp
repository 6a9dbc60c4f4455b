#include "presentation/common/email/email_actions.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/utils/contact_links.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/icon_text_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kEdit = 0xe3c9;       // edit
constexpr char16_t kOpenInNew = 0xe89e;  // open_in_new

QWidget* choiceRow(const QString& title, const QString& subtitle, char16_t icon, std::function<void()> onTap,
                   QWidget* parent) {
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    auto* row = new IconTextRow(icon, {{title, TextRole::bodyLarge}, {subtitle, TextRole::bodySmall, muted}},
                                20, parent);
    QObject::connect(row, &TappableRow::clicked, row, std::move(onTap));
    return row;
}

}  // namespace

std::optional<QUrl> EmailActions::mailtoFor(const QString& email) {
    static const QRegularExpression address(
        QStringLiteral(R"(^[^\s@,;:<>()\[\]\\"]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$)"));
    const QString trimmed = email.trimmed();
    if (!address.match(trimmed).hasMatch()) return std::nullopt;
    const qsizetype at = trimmed.lastIndexOf(QLatin1Char('@'));
    const QString encoded =
        contact_links::encodeUriComponent(trimmed.left(at)) + QLatin1Char('@') + trimmed.mid(at + 1);
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + encoded.toLatin1(), QUrl::StrictMode);
}

QCoro::Task<bool> EmailActions::openMailApp(QWidget* context, QString email) {
    QPointer<QWidget> view(context);
    const std::optional<QUrl> link = mailtoFor(email);
    bool opened = false;
    if (link) opened = co_await contact_links::launchContactUri(*link);
    if (!opened && view) SnackBarHelper::showError(view, uiTexts().couldNotOpenEmail());
    co_return opened;
}

QCoro::Task<void> EmailActions::show(QWidget* context, QString email,
                                     std::function<void(const QString&)> compose) {
    QPointer<QWidget> view(context);
    const AppLocalizations& texts = uiTexts();
    AppBottomSheet::Builder builder = [email, &texts](AppBottomSheet* sheet) -> QWidget* {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 16);
        column->addWidget(AppBottomSheet::dragHandle(content), 0, Qt::AlignHCenter);
        auto* heading = new QLabel(texts.sendEmail(), content);
        heading->setContentsMargins(20, 4, 20, 0);
        styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
        column->addWidget(heading);
        auto* address = new QLabel(email, content);
        address->setTextFormat(Qt::PlainText);
        address->setContentsMargins(20, 0, 20, 8);
        styleLabel(address, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
        column->addWidget(address);
        QPointer<AppBottomSheet> guard(sheet);
        column->addWidget(choiceRow(
            texts.composeEmail(), texts.composeEmailInAppDescription(), kEdit,
            [guard] {
                if (guard) guard->finish(static_cast<int>(Target::composer));
            },
            content));
        column->addWidget(choiceRow(
            texts.openInEmailApp(), texts.openInEmailAppDescription(), kOpenInNew,
            [guard] {
                if (guard) guard->finish(static_cast<int>(Target::mailApp));
            },
            content));
        return content;
    };
    const std::optional<QVariant> choice = co_await AppBottomSheet::showSimple(context, builder);
    if (!choice || !view) co_return;
    if (choice->toInt() == static_cast<int>(Target::mailApp)) {
        QWidget* target = view;
        co_await openMailApp(target, email);
    } else if (compose) {
        compose(email);
    }
}

}  // namespace hm
