#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/payments/payment_method_picker_sheet.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_method_tile.h"
#include "presentation/common/payments/payment_pictures.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

PaymentMethod selectorMethod(const char* id, const char* name, const char* gateway = nullptr,
                             bool online = false) {
    PaymentMethod m;
    m.id = QString::fromLatin1(id);
    m.name = QString::fromUtf8(name);
    if (online) m.paymentGatewayId = QStringLiteral("g-") + m.id;
    if (gateway) m.gatewayName = QString::fromUtf8(gateway);
    return m;
}

TEST(PaymentPicturesTest, NamesFindTheirPicturesInTableOrder) {
    const std::pair<const char*, const char*> rows[] = {
        {"Bank Check", "generic/invoice.svg"},
        {"Stripe ACH", "apm/stripe.svg"},
        {"Visa Debit", "cards/visa.svg"},
        {"Master Card", "cards/mastercard.svg"},
        {"QB Payments", "apm/quickbooks.svg"},
        {"Wire transfer", "generic/card-generic.svg"},
        {"Cash", "generic/card-generic-alt.svg"},
        {"Gift-Card", "generic/gift-card-generic.svg"},
        {"Apple Pay", "wallets/apple-pay.svg"},
        {"Pix", nullptr},
        {"Zelle", nullptr},
    };
    for (const auto& [name, asset] : rows) {
        const std::optional<QString> found = PaymentPictures::resolveSvgAsset(QString::fromLatin1(name));
        const std::optional<QString> expected =
            asset ? std::optional(QStringLiteral("assets/icons/payment/") + QLatin1String(asset))
                  : std::nullopt;
        EXPECT_EQ(found, expected) << name;
        if (found) {
            EXPECT_FALSE(PaymentPictures::render(*found, QSize(36, 24)).isNull()) << name;
        }
    }
    EXPECT_EQ(PaymentPictures::fallbackIcon(QStringLiteral("Pix")).second.rgba(), 0xFF32BCAD);
    EXPECT_FALSE(
        PaymentPictures::fallbackIcon(QStringLiteral("Zelle")).second.isValid());  // the outline colour
    EXPECT_EQ(PaymentPictures::fallbackIcon(QStringLiteral("Friendly discount")).second.rgba(), 0xFFFFA000);

    const std::pair<std::optional<QString>, const char*> processors[] = {
        {std::nullopt, "Online"},
        {QStringLiteral("Intuit Payments"), "QuickBooks"},
        {QStringLiteral("Stripe Connect"), "Stripe"},
        {QStringLiteral("Square"), "Square"},
        {QStringLiteral("Helcim"), "Online"},
    };
    for (const auto& [gateway, label] : processors) {
        EXPECT_EQ(PaymentPictures::processorMark(gateway).label, QString::fromLatin1(label)) << label;
    }
}

TEST(PaymentMethodPickerTest, SearchAndGroups) {
    const QList<PaymentMethod> methods = {selectorMethod("1", "Card online", "Stripe", true),
                                          selectorMethod("2", "Cash"), selectorMethod("3", "Bank Check"),
                                          selectorMethod("4", "Terminal", nullptr, true)};
    EXPECT_TRUE(PaymentMethodPickerSheet::matchesQuery(methods[0], QStringLiteral("stripe")));
    EXPECT_FALSE(PaymentMethodPickerSheet::matchesQuery(methods[3], QStringLiteral("stripe")));

    PaymentMethod renamed = methods[1];
    renamed.name = QStringLiteral("Old cash name");
    PaymentMethodPickerSheet sheet(methods, renamed, {}, {});
    sheet.resize(500, 600);
    sheet.show();
    EXPECT_EQ(sheet.listedRows(), QStringList({"ONLINE PAYMENT", "Card online", "Terminal", "MANUAL PAYMENT",
                                               "Cash", "Bank Check"}));
    int chosen = 0;
    for (auto* tile : sheet.findChildren<PaymentMethodTile*>()) chosen += tile->isSelectedRow();
    EXPECT_EQ(chosen, 1);  // found by id although the name changed

    struct Row {
        const char* typed;
        QStringList listed;
    };
    const Row rows[] = {
        {"   ", {"ONLINE PAYMENT", "Card online", "Terminal", "MANUAL PAYMENT", "Cash", "Bank Check"}},
        {"STRIPE", {"ONLINE PAYMENT", "Card online"}},
        {"c", {"ONLINE PAYMENT", "Card online", "MANUAL PAYMENT", "Cash", "Bank Check"}},
        {"h", {"Cash", "Bank Check"}},  // only manual methods: no header
        {"zelle", {"No results found"}},
    };
    for (const Row& row : rows) {
        sheet.searchField()->lineEdit()->setText(QString::fromLatin1(row.typed));
        QApplication::processEvents();
        EXPECT_EQ(sheet.listedRows(), row.listed) << row.typed;
    }
}

TEST(PaymentMethodSelectorTest, FirstMethodIsOfferedAndAnEmptyChoiceFailsValidation) {
    QWidget window;
    window.resize(700, 600);
    auto* column = new QVBoxLayout(&window);
    QList<PaymentMethod> reported;
    bool managed = false;
    auto* field = new PaymentMethodSelectorField(
        {std::nullopt, [&](const PaymentMethod& m) { reported.append(m); }, [&] { managed = true; }});
    column->addWidget(field);
    column->addStretch(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(field->box()->isEnabled());  // loading
    field->setFailed();
    EXPECT_EQ(field->frame()->errorText(), QStringLiteral("Error loading payment methods"));
    EXPECT_FALSE(field->box()->isEnabled());

    field->setMethods({});
    QApplication::processEvents();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(field->box()->placeholderText(), QStringLiteral("Please select a payment method"));

    field->setMethods({selectorMethod("1", "Cash"), selectorMethod("2", "Visa")});
    EXPECT_TRUE(reported.isEmpty());  // only after the frame is drawn
    ASSERT_TRUE(test::waitUntil([&] { return reported.size() == 1; }));
    EXPECT_EQ(reported[0].id, QStringLiteral("1"));
    EXPECT_FALSE(field->validate());  // the caller kept nothing
    EXPECT_EQ(field->frame()->errorText(), QStringLiteral("Please select a payment method"));

    field->setSelectedMethod(selectorMethod("2", "Visa", "Stripe", true));
    EXPECT_TRUE(field->validate());
    EXPECT_TRUE(test::findByText(field, QStringLiteral("Visa")));
    EXPECT_TRUE(test::findByText(field, QStringLiteral("Stripe")));

    ASSERT_TRUE(test::click(field->box()));
    AppBottomSheet* sheet = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (sheet = window.findChild<AppBottomSheet*>()) != nullptr; }));
    auto* content = sheet->findChild<QWidget*>(QStringLiteral("PaymentMethodPickerSheet"));
    ASSERT_TRUE(content);
    ASSERT_TRUE(test::click(test::findByText(content, QStringLiteral("Cash"))->parentWidget()));
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1].name, QStringLiteral("Cash"));

    ASSERT_TRUE(test::waitUntil([&] { return !window.findChild<AppBottomSheet*>() || !sheet->isVisible(); }));
    ASSERT_TRUE(test::click(test::findByName(field, QStringLiteral("ManagePaymentMethods"))));
    EXPECT_TRUE(managed);
}

}  // namespace
}  // namespace hm
