#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QVariantMap>
#include <optional>

namespace hm {

// The card a Stripe form stored: the gateway's id of the payment method.
struct StripeCardResult {
    QString paymentMethodId;
    // None without a text "payment_method_id".
    static std::optional<StripeCardResult> fromMessage(const QVariantMap& message);
};

// The card details a Helcim form answered; a missing key reads as empty (the name as none).
struct HelcimCardResult {
    QString cardNumber;
    QString cardExpMonth;
    QString cardExpYear;
    QString cardCvc;
    std::optional<QString> cardName;
    static HelcimCardResult fromMessage(const QVariantMap& message);
};

// The page that hosts a gateway's card form. This desktop build embeds no gateway form: the page says that
// the form is available on mobile devices, loads nothing and answers nothing, so no card is saved.
class CardWebViewScreen : public QDialog {
public:
    CardWebViewScreen(QString notAvailableText, QWidget* parent = nullptr);

    QString noticeText() const { return notice_; }

private:
    QString notice_;
};

class StripeCardWebViewScreen {
public:
    static QCoro::Task<std::optional<StripeCardResult>> show(QWidget* context, QString token,
                                                             QString clientId);
};

class HelcimCardWebViewScreen {
public:
    static QCoro::Task<std::optional<HelcimCardResult>> show(QWidget* context, QString token,
                                                             QString clientId);
};

}  // namespace hm
