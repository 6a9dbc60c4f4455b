#include <gtest/gtest.h>

#include <QTest>

#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/card_scanner_screen.h"

namespace hm {
namespace {

TEST(CardEntrySectionTest, ThePictureStandsBesideTheFieldsFrom600Pixels) {
    CardEntrySection section(QStringLiteral("Stripe"), {});
    section.resize(599, 500);
    section.show();
    QTest::qWait(10);
    EXPECT_FALSE(section.isSideBySide());
    section.resize(600, 500);
    QTest::qWait(10);
    EXPECT_TRUE(section.isSideBySide());
}

TEST(CardEntrySectionTest, AScanFillsOnlyWhatItBroughtAndWipeEmptiesEverything) {
    CardEntrySection section(std::nullopt, {});
    section.nameField()->setText(QStringLiteral("Ana Souza"));
    section.monthField()->setText(QStringLiteral("03"));
    section.fillFromScan(
        {QStringLiteral("4111111111111111"), std::nullopt, std::nullopt, QStringLiteral("2031")});
    EXPECT_EQ(section.numberField()->text(), QStringLiteral("4111 1111 1111 1111"));
    EXPECT_EQ(section.nameField()->text(), QStringLiteral("Ana Souza")) << "an absent name leaves the field";
    EXPECT_EQ(section.monthField()->text(), QStringLiteral("03"));
    EXPECT_EQ(section.yearField()->text(), QStringLiteral("2031"));
    const TypedCard card = section.typedCard();
    EXPECT_EQ(card.number, QStringLiteral("4111111111111111"));
    EXPECT_EQ(card.nameOnCard, QStringLiteral("Ana Souza"));
    section.cvvField()->setText(QStringLiteral("123"));
    section.wipe();
    for (AppFormField* field : {section.numberField(), section.cvvField(), section.monthField(),
                                section.yearField(), section.nameField()})
        EXPECT_TRUE(field->text().isEmpty());
}

TEST(CardScannerScreenTest, OnlyAPlausibleNumberAndExpiryAreHandedBack) {
    struct Case {
        const char* name;
        QString number, month, year;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"eleven digits", "42424242424", "", "", false},
        {"twelve digits, nothing else", "424242424242", "", "", true},
        {"month 13", "4242424242424242", "13", "", false},
        {"three-digit year", "4242424242424242", "12", "203", false},
        {"two-digit year", "4242424242424242", "12", "31", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardScannerScreen scanner;
        scanner.numberField()->setText(c.number);
        scanner.monthField()->setText(c.month);
        scanner.yearField()->setText(c.year);
        scanner.submit();
        EXPECT_EQ(scanner.result().has_value(), c.accepted);
        if (scanner.result()) {
            EXPECT_EQ(scanner.result()->number, c.number);
            EXPECT_FALSE(scanner.result()->holderName) << "an empty name is absent";
        }
    }
}

}  // namespace
}  // namespace hm
