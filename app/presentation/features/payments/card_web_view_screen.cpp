#include "presentation/features/payments/card_web_view_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString cardMessageText(const QVariantMap& message, const char* key) {
    return message.value(QString::fromLatin1(key)).toString();
}

}  // namespace

std::optional<StripeCardResult> StripeCardResult::fromMessage(const QVariantMap& message) {
    const QVariant id = message.value(QStringLiteral("payment_method_id"));
    if (id.typeId() != QMetaType::QString) return std::nullopt;
    return StripeCardResult{id.toString()};
}

HelcimCardResult HelcimCardResult::fromMessage(const QVariantMap& message) {
    HelcimCardResult result{
        cardMessageText(message, "card_number"), cardMessageText(message, "card_exp_month"),
        cardMessageText(message, "card_exp_year"), cardMessageText(message, "card_cvc"), std::nullopt};
    if (message.contains(QStringLiteral("card_name")))
        result.cardName = cardMessageText(message, "card_name");
    return result;
}

CardWebViewScreen::CardWebViewScreen(QString notAvailableText, QWidget* parent)
    : QDialog(parent), notice_(std::move(notAvailableText)) {
    setObjectName(QStringLiteral("cardWebViewScreen"));
    setWindowTitle(uiText(&L::addCard, "Add Card"));
    setMinimumSize(420, 280);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageTitleBar(uiText(&L::addCard, "Add Card"), [this] { reject(); }));
    auto* text = new QLabel(notice_);
    text->setObjectName(QStringLiteral("cardFormNotice"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    styleLabel(text, TextRole::bodyLarge);
    layout->addWidget(text, 1);
}

QCoro::Task<std::optional<StripeCardResult>> StripeCardWebViewScreen::show(QWidget* context, QString,
                                                                           QString) {
    co_await runDialog(new CardWebViewScreen(
        uiText(&L::stripeCardFormMobileOnly, "Stripe card form is only available on mobile devices."),
        context));
    co_return std::nullopt;
}

QCoro::Task<std::optional<HelcimCardResult>> HelcimCardWebViewScreen::show(QWidget* context, QString,
                                                                           QString) {
    co_await runDialog(new CardWebViewScreen(
        uiText(&L::helcimCardFormMobileOnly, "The Helcim card form is only available on mobile devices."),
        context));
    co_return std::nullopt;
}

}  // namespace hm
