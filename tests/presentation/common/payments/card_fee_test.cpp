#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QtTest/QTest>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

constexpr std::optional<bool> unset = std::nullopt;

TEST(CardFeeTest, TheMostSpecificOverrideThatIsSetDecides) {
    const CardFeeDefault on{true, QStringLiteral("surcharge"), 3};
    const CardFeeDefault off{false, QStringLiteral("surcharge"), 3};
    struct Row {
        const char* name;
        std::optional<CardFeeDefault> companyDefault;
        QList<std::optional<bool>> overrides;
        std::optional<CardFeeSource> expected;
    };
    const Row rows[] = {
        {"no gateway, override on", std::nullopt, {true}, std::nullopt},
        {"default on, nothing set", on, {}, CardFeeSource::companyDefault},
        {"default off, nothing set", off, {unset, unset, unset}, std::nullopt},
        {"project unset, account on, client off", off, {unset, true, false}, CardFeeSource::recordOverride},
        {"project off beats client on", on, {false, unset, true}, std::nullopt},
        {"project on beats a disabled default", off, {true}, CardFeeSource::recordOverride},
        {"all unset follow an enabled default", on, {unset, unset}, CardFeeSource::companyDefault},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(cardFeeSource(row.companyDefault, row.overrides), row.expected) << row.name;
    }
}

TEST(CardFeeTest, RateTextAndTheTextsBothViewsShow) {
    EXPECT_EQ(CardFeeDefault::rateText(3.0), QStringLiteral("3"));
    EXPECT_EQ(CardFeeDefault::rateText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(CardFeeDefault::rateText(3.25), QStringLiteral("3.25"));
    EXPECT_EQ(SurchargeOverrideField::inheritText({true, {}, 2.5}),
              QStringLiteral("Company Default (Enabled 2.5%)"));
    EXPECT_EQ(SurchargeOverrideField::inheritText({false, {}, 3}),
              QStringLiteral("Company Default (Disabled)"));

    CardFeeNotice byDefault(CardFeeDefault{true, {}, 3.0});
    EXPECT_EQ(byDefault.text(),
              QStringLiteral("Card payments will add a 3% fee at checkout; bank payments (ACH) "
                             "have no fee. (Company Default)"));
    CardFeeNotice byRecord(CardFeeDefault{false, {}, 2.5}, {unset, true});
    EXPECT_TRUE(
        byRecord.text().endsWith(QStringLiteral("a 2.5% fee at checkout; bank payments (ACH) have no fee. "
                                                "(Set on this record)")));
    CardFeeNotice switchedOff(CardFeeDefault{true, {}, 3.0}, {false});
    EXPECT_TRUE(switchedOff.isHidden());
    byDefault.setCompanyDefault(std::nullopt);
    EXPECT_TRUE(byDefault.isHidden());
}

TEST(CardFeeTest, OverrideFieldShowsTheStoredChoiceAndReportsInheritAsNone) {
    QWidget window;
    window.resize(600, 500);
    auto* column = new QVBoxLayout(&window);
    std::vector<std::optional<bool>> reported;
    auto* field = new SurchargeOverrideField(CardFeeDefault{true, {}, 3}, false,
                                             [&](std::optional<bool> value) { reported.push_back(value); });
    column->addWidget(field);
    column->addStretch(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(field->dropdown()->displayText(), QStringLiteral("Disabled"));

    ASSERT_TRUE(test::click(test::findByName<InputBox>(field, QStringLiteral("InputBox"))));
    ASSERT_TRUE(field->dropdown()->isOpen());
    const QList<QWidget*> rows = field->dropdown()->overlay()->rows();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_TRUE(test::click(rows[0]));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::nullopt);
    EXPECT_EQ(field->dropdown()->displayText(), QStringLiteral("Company Default (Enabled 3%)"));

    // Without a gateway default the field takes no space and keeps the stored override.
    SurchargeOverrideField hidden(std::nullopt, true,
                                  [&](std::optional<bool> value) { reported.push_back(value); });
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace hm
