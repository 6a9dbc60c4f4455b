#include <gtest/gtest.h>

#include <QLabel>
#include <stdexcept>

#include "l10n/app_localizations.h"
#include "presentation/common/payments/payment_method_name_field.h"

namespace hm {
namespace {

PaymentMethod method(const char* name, const char* gateway = nullptr, const char* icon = nullptr) {
    PaymentMethod m;
    m.name = QString::fromLatin1(name);
    if (gateway) {
        m.paymentGatewayId = QStringLiteral("g1");
        m.gatewayName = QString::fromLatin1(gateway);
    }
    if (icon) m.icon = QString::fromLatin1(icon);
    return m;
}

class PaymentMethodNameTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
    const QList<PaymentMethod> methods{method("Check"), method("Card", "Stripe Connect", "credit_card"),
                                       method("Bank transfer", "My Bank", "account_balance"),
                                       method("Cash on site")};
};

TEST_F(PaymentMethodNameTest, SearchLooksAtNamesAndGatewaysAsTyped) {
    const struct {
        const char* query;
        QStringList names;
    } cases[] = {
        {"", {"Check", "Card", "Bank transfer", "Cash on site"}},
        {"STRIPE", {"Card"}},
        {" ", {"Card", "Bank transfer", "Cash on site"}},  // a space is searched for, gateways too
        {"zzz", {}},
    };
    for (const auto& row : cases) {
        QStringList names;
        for (const PaymentMethod& m :
             PaymentMethodNamePickerSheet::filter(methods, QString::fromLatin1(row.query)))
            names << m.name;
        EXPECT_EQ(names, row.names) << row.query;
    }
}

TEST_F(PaymentMethodNameTest, SheetMarksOnlyTheExactNameAndKeepsTheNoneRow) {
    PaymentMethodNamePickerSheet sheet(QStringLiteral("card"), {});
    EXPECT_EQ(sheet.body(), QStringLiteral("loading"));
    sheet.showMethods(PaymentMethodsState::data(methods));
    EXPECT_FALSE(sheet.rows().join(u',').contains(u'*'));  // "card" is not "Card"

    PaymentMethodNamePickerSheet none(std::nullopt, {});
    none.showMethods(PaymentMethodsState::data(methods));
    EXPECT_EQ(none.rows().first(), QStringLiteral("-"));
    none.setQuery(QStringLiteral("zzz"));
    EXPECT_EQ(none.body(), QStringLiteral("empty"));
    none.showMethods(PaymentMethodsState::error(std::make_exception_ptr(std::runtime_error("Server down"))));
    EXPECT_EQ(none.body(), QStringLiteral("error"));

    QStringList picked;
    PaymentMethodNamePickerSheet marked(QStringLiteral("Card"), {});
    QObject::connect(&marked, &PaymentMethodNamePickerSheet::selected,
                     [&](const QString& n) { picked << n; });
    marked.showMethods(PaymentMethodsState::data(methods));
    EXPECT_TRUE(marked.rows().contains(QStringLiteral("*Card")));
}

TEST_F(PaymentMethodNameTest, GatewayPillsAndIcons) {
    EXPECT_EQ(PaymentMethodNamePickerSheet::gatewayBadge(method("Check")), nullptr);
    PaymentMethod noName = method("Card", "x");
    noName.gatewayName.reset();
    EXPECT_EQ(PaymentMethodNamePickerSheet::gatewayBadge(noName), nullptr);
    std::unique_ptr<QWidget> helcim(PaymentMethodNamePickerSheet::gatewayBadge(method("Card", "Helcim")));
    ASSERT_NE(helcim, nullptr);
    EXPECT_EQ(helcim->findChildren<QLabel*>().last()->text(), QStringLiteral("Helcim"));
    EXPECT_NE(PaymentMethodNamePickerSheet::iconFor(method("A", nullptr, "credit_card")),
              PaymentMethodNamePickerSheet::iconFor(method("B", nullptr, "unknown")));
    EXPECT_EQ(PaymentMethodNamePickerSheet::iconFor(method("B", nullptr, "unknown")),
              PaymentMethodNamePickerSheet::iconFor(method("C")));
}

TEST_F(PaymentMethodNameTest, FieldShowsNoneAsTextAndClears) {
    std::vector<std::optional<QString>> changes;
    PaymentMethodNameField field(std::nullopt, [&](std::optional<QString> v) { changes.push_back(v); },
                                 std::nullopt, {});
    EXPECT_EQ(field.shownText(), QStringLiteral("No payment method"));
    EXPECT_FALSE(field.offersClear());
    field.setValue(QStringLiteral("Old method"));  // a name no active method bears still shows
    EXPECT_EQ(field.shownText(), QStringLiteral("Old method"));
    EXPECT_TRUE(field.offersClear());
}

}  // namespace
}  // namespace hm
