#include <QDate>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "client_detail_fixture.h"
#include "core/state/provider_container.h"
#include "core/utils/currency_formatter.h"
#include "presentation/features/client_detail/card_entry_formatters.h"
#include "presentation/features/client_detail/client_credit_limit_card.h"
#include "presentation/features/client_detail/client_portal_card.h"
#include "presentation/features/client_detail/client_terms_cards.h"
#include "presentation/features/client_detail/link_client_to_quickbooks_dialog.h"
#include "presentation/features/client_detail/saved_payment_methods_card.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject bodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// What a field shows after the user types `typed` into it, run through its formatters in order.
QString typedThrough(const QString& typed, const std::vector<const InputFormatter*>& formatters) {
    EditValue value;
    for (const QChar c : typed) {
        EditValue next = EditValue::atEnd(value.text + c);
        for (const InputFormatter* formatter : formatters) next = formatter->formatEditUpdate(value, next);
        value = next;
    }
    return value.text;
}

class ClientCardsTest : public test::ClientDetailTest {};

TEST(CardEntryTest, ExpiryValidityAndWhatIsSent) {
    struct Case {
        QString typed;
        std::optional<QString> error;
        QString month;
        QString year;
    };
    const std::vector<Case> cases{
        {QStringLiteral("12/25"), std::nullopt, QStringLiteral("12"), QStringLiteral("2025")},
        {QStringLiteral("01/30"), std::nullopt, QStringLiteral("01"), QStringLiteral("2030")},
        {QStringLiteral(" 06/27 "), std::nullopt, QStringLiteral("06"), QStringLiteral("2027")},
        {QStringLiteral("13/25"), QStringLiteral("Invalid month"), {}, {}},
        {QStringLiteral("00/25"), QStringLiteral("Invalid month"), {}, {}},
        {QStringLiteral("1/25"), QStringLiteral("MM/YY"), {}, {}},
        {QStringLiteral("12/5"), QStringLiteral("MM/YY"), {}, {}},
        {QStringLiteral("1225"), QStringLiteral("MM/YY"), {}, {}},
        {QString(), QStringLiteral("MM/YY"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(cardExpiryError(c.typed), c.error);
        if (c.error) continue;
        const CardExpiryParts parts = splitCardExpiry(c.typed);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.year, c.year);
    }
    EXPECT_EQ(cardNumberError(QStringLiteral("4111 1111 1111")),
              QStringLiteral("Please enter a valid card number."));
    EXPECT_EQ(cardNumberError(QStringLiteral("4111 1111 1111 1")), std::nullopt);
    EXPECT_EQ(cardCvcError(QStringLiteral("12")), QStringLiteral("Invalid"));
    EXPECT_EQ(cardCvcError(QStringLiteral("1234")), std::nullopt);
}

TEST(CardEntryTest, TheFieldsFormatAsTheUserTypes) {
    const AllowedCharactersFormatter digits(QStringLiteral("[0-9]"));
    const AllowedCharactersFormatter expiryCharacters(QStringLiteral("[0-9/]"));
    const LengthLimitFormatter sixteen(16);
    const LengthLimitFormatter five(5);
    const CardNumberFormatter groups;
    const ExpiryDateFormatter expiry;
    EXPECT_EQ(typedThrough(QStringLiteral("41111111111111112"), {&digits, &sixteen, &groups}),
              QStringLiteral("4111 1111 1111 1111"));
    EXPECT_EQ(typedThrough(QStringLiteral("4a1b11"), {&digits, &sixteen, &groups}), QStringLiteral("4111"));
    EXPECT_EQ(typedThrough(QStringLiteral("1225"), {&expiryCharacters, &five, &expiry}),
              QStringLiteral("12/25"));
    EXPECT_EQ(typedThrough(QStringLiteral("1/"), {&expiryCharacters, &five, &expiry}), QStringLiteral("1/"));
    // Taking the "/" away after a two-digit month puts it straight back.
    EXPECT_EQ(
        expiry
            .formatEditUpdate(EditValue::atEnd(QStringLiteral("12/")), EditValue::atEnd(QStringLiteral("12")))
            .text,
        QStringLiteral("12/"));
}

// A card is good through the last day of its expiry month: this month's card is shown as valid, last
// month's in red.
TEST_F(ClientCardsTest, SavedCardsShowExpiryThroughTheWholeMonth) {
    const QDate today = QDate::currentDate();
    const QDate lastMonth = today.addMonths(-1);
    auto card = [](const QString& id, const QDate& date) {
        return QJsonObject{{"id", id},
                           {"token_type", "card"},
                           {"last_four", "4242"},
                           {"card_brand", "visa"},
                           {"expiry_month", date.month()},
                           {"expiry_year", date.year()},
                           {"gateway", "stripe"}};
    };
    backend->on("GET", QStringLiteral("/api/v1/quickbooks/payments/methods/c1"),
                Answer::json(QJsonObject{{"data", QJsonArray{card("m1", today), card("m2", lastMonth)}}}));
    Client client;
    client.id = QStringLiteral("c1");
    ClientDetailContext context = contextFor(client);
    EXPECT_EQ(buildSavedPaymentMethodsCard(context), nullptr);
    context.canManageAccounting = true;
    std::unique_ptr<QWidget> widget(buildSavedPaymentMethodsCard(context));
    ASSERT_NE(widget, nullptr);
    widget->show();
    ASSERT_TRUE(test::waitUntil(
        [&] { return widget->findChildren<QWidget*>(QStringLiteral("PaymentMethodRow")).size() == 2; }));
    const auto valid = widget->findChildren<QLabel*>(QStringLiteral("CardExpiryLine"));
    const auto expired = widget->findChildren<QLabel*>(QStringLiteral("ExpiredCardLine"));
    ASSERT_EQ(valid.size(), 1);
    ASSERT_EQ(expired.size(), 1);
    EXPECT_EQ(valid.first()->text(), QStringLiteral("Expires: %1/%2")
                                         .arg(today.month(), 2, 10, QLatin1Char('0'))
                                         .arg(today.year() % 100, 2, 10, QLatin1Char('0')));
}

TEST_F(ClientCardsTest, OnlyUsersWhoMayEditClientsGetTheCreditLimitMenu) {
    Client client;
    client.id = QStringLiteral("c1");
    ClientDetailContext context = contextFor(client);
    std::unique_ptr<QWidget> without(buildClientCreditLimitCard(context));
    EXPECT_EQ(test::findByName(without.get(), QStringLiteral("CreditLimitMenuButton")), nullptr);
    context.canEdit = true;
    std::unique_ptr<QWidget> with(buildClientCreditLimitCard(context));
    EXPECT_NE(test::findByName(with.get(), QStringLiteral("CreditLimitMenuButton")), nullptr);
}

TEST_F(ClientCardsTest, CreditLimitSaveSendsTheAmountAndOnlyTypedNotes) {
    struct Case {
        const char* name;
        QString amount;
        QString notes;
        std::optional<QJsonObject> body;
    };
    const std::vector<Case> cases{
        {"amount and notes", QStringLiteral("2,500.00"), QStringLiteral("Net 30 "),
         QJsonObject{{"credit_limit", 2500}, {"notes", "Net 30 "}}},
        {"no notes", QStringLiteral("750.50"), QString(), QJsonObject{{"credit_limit", 750.5}}},
        {"zero", QStringLiteral("0.00"), QStringLiteral("x"), std::nullopt},
        {"empty", QString(), QString(), std::nullopt},
    };
    backend->on("POST", QStringLiteral("/api/v1/clients/c1/credit-limit"),
                Answer::json(QJsonObject{{"client", test::record(QStringLiteral("c1"))}}));
    Client client;
    client.id = QStringLiteral("c1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend->clearRequests();
        CreditLimitDialog dialog(contextFor(client), page.get());
        dialog.amountField()->setText(c.amount);
        dialog.notesField()->setPlainText(c.notes);
        QCoro::waitFor(dialog.save());
        const auto posts = backend->requestsTo("POST", QStringLiteral("/api/v1/clients/c1/credit-limit"));
        ASSERT_EQ(posts.size(), c.body ? 1 : 0);
        if (!c.body) {
            EXPECT_FALSE(dialog.isSaving());
            continue;
        }
        EXPECT_EQ(bodyOf(posts.first()), *c.body);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(ClientCardsTest, ARefusedCreditLimitKeepsTheDialogOpenWithItsEntries) {
    backend->on("POST", QStringLiteral("/api/v1/clients/c1/credit-limit"),
                Answer::json(QJsonObject{{"message", "Too high"}}, 422));
    Client client;
    client.id = QStringLiteral("c1");
    CreditLimitDialog dialog(contextFor(client), page.get());
    dialog.amountField()->setText(QStringLiteral("9,000.00"));
    QCoro::waitFor(dialog.save());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isSaving());
    EXPECT_EQ(dialog.amountField()->text(), QStringLiteral("9,000.00"));
}

TEST_F(ClientCardsTest, CredtUsageIsTheBackendsPendingAmountAgainstTheLimit) {
    Client client;
    client.creditLimit = 1000;
    client.pendingAmount = 250;
    EXPECT_DOUBLE_EQ(clientCreditUsage(client), 0.25);
    client.pendingAmount = 5000;
    EXPECT_DOUBLE_EQ(clientCreditUsage(client), 1.0);
    client.pendingAmount = -10;
    EXPECT_DOUBLE_EQ(clientCreditUsage(client), 0.0);
    client.creditLimit = 0;
    EXPECT_DOUBLE_EQ(clientCreditUsage(client), 0.0);
    EXPECT_FALSE(hasActiveCreditLimit(client));
    client.creditLimitEnabled = true;
    EXPECT_TRUE(hasActiveCreditLimit(client));
}

QStringList chipValues(QWidget* card) {
    QStringList values;
    for (QLabel* label : card->findChildren<QLabel*>(QStringLiteral("CommissionChipValue")))
        values << label->text();
    return values;
}

// The fixed commission is money in the user's own currency, masked like every amount when figures are hidden.
TEST_F(ClientCardsTest, CommissionShowsTheFixedAmountInTheUsersCurrency) {
    Client client;
    client.commissionEnabled = true;
    client.commissionType = CommissionType::inclusive;
    client.commissionRateType = CommissionRateType::both;
    client.commissionPercentage = 12.25;
    client.commissionFixedAmount = 12;
    ClientDetailContext context = contextFor(client);
    context.money = CurrencyFormatContext(QStringLiteral("BRL"), LocaleId::fromTag(QStringLiteral("pt-BR")));
    std::unique_ptr<QWidget> card(buildClientCommissionCard(context));
    const QStringList shown = chipValues(card.get());
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QStringLiteral("Inclusive"));
    EXPECT_EQ(shown[1], QStringLiteral("Both"));
    EXPECT_EQ(shown[2], QStringLiteral("12.3%"));
    EXPECT_TRUE(shown[3].contains(QStringLiteral("R$"))) << shown[3].toStdString();
    EXPECT_TRUE(shown[3].contains(QStringLiteral("12,00"))) << shown[3].toStdString();

    context.showMoney = false;
    std::unique_ptr<QWidget> hidden(buildClientCommissionCard(context));
    EXPECT_EQ(chipValues(hidden.get()).mid(2), (QStringList{QStringLiteral("***"), QStringLiteral("***")}));

    client.commissionEnabled = false;
    std::unique_ptr<QWidget> disabled(buildClientCommissionCard(contextFor(client)));
    EXPECT_TRUE(chipValues(disabled.get()).isEmpty());
}

TEST_F(ClientCardsTest, PortalLinksNeedCompanyEditAccessAndAnEmail) {
    struct Case {
        const char* name;
        bool canEditCompany;
        bool portalEnabled;
        std::optional<QString> email;
        bool buttons;
    };
    const std::vector<Case> cases{
        {"allowed", true, true, QStringLiteral("ana@example.com"), true},
        {"no right", false, true, QStringLiteral("ana@example.com"), false},
        {"no email", true, true, std::nullopt, false},
        {"access off", true, false, QStringLiteral("ana@example.com"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Client client;
        client.id = QStringLiteral("c1");
        client.portalEnabled = c.portalEnabled;
        client.email = c.email;
        ClientDetailContext context = contextFor(client);
        context.canEditCompany = c.canEditCompany;
        std::unique_ptr<QWidget> card(buildClientPortalCard(context));
        for (const char* name : {"OpenPortalButton", "CopyPortalLinkButton", "SendPortalLinkButton"})
            EXPECT_EQ(test::findByName<QPushButton>(card.get(), QString::fromLatin1(name))->isEnabled(),
                      c.buttons);
        EXPECT_EQ(test::findByName(card.get(), QStringLiteral("PortalAccessSwitch"))->isEnabled(),
                  c.canEditCompany);
    }
}

TEST_F(ClientCardsTest, AnEmptyPortalLinkIsAFailure) {
    backend->on("POST", QStringLiteral("/api/v1/clients/c1/generate-magic-link"),
                Answer::json(QJsonObject{{"url", ""}, {"expires_at", "2026-01-01T00:00:00Z"}}));
    const std::exception_ptr failure =
        test::taskFailure(generateClientMagicLink(*container, QStringLiteral("c1")));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failureText(failure), QStringLiteral("The portal link could not be generated"));
}

// A customer without an id would map the client to nothing: no link is made.
TEST_F(ClientCardsTest, LinkingNeedsTheCustomersId) {
    backend->on("POST", QStringLiteral("/api/v1/quickbooks/mappings/customers"),
                Answer::json(QJsonObject{{"success", true}}));
    int linked = 0;
    QCoro::waitFor(linkClientToQuickBooksCustomer(page.get(), *container, QStringLiteral("c1"),
                                                  Json{{"name", "Ana"}}, [&] { ++linked; }));
    EXPECT_TRUE(
        backend->requestsTo("POST", QStringLiteral("/api/v1/quickbooks/mappings/customers")).isEmpty());
    EXPECT_EQ(linked, 0);

    QCoro::waitFor(linkClientToQuickBooksCustomer(page.get(), *container, QStringLiteral("c1"),
                                                  Json{{"id", 42}, {"name", "Ana"}}, [&] { ++linked; }));
    const auto posts = backend->requestsTo("POST", QStringLiteral("/api/v1/quickbooks/mappings/customers"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(bodyOf(posts.first()), (QJsonObject{{"client_id", "c1"}, {"quickbooks_customer_id", "42"}}));
    EXPECT_EQ(linked, 1);
}

}  // namespace
}  // namespace hm
