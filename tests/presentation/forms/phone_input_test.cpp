#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/forms/phone_countries.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/forms/phone_mask_formatter.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(PhoneMask, FormatsByCountryAndDigitCount) {
    struct Case {
        const char* country;
        const char* digits;
        const char* shown;
    };
    const Case cases[] = {
        {"US", "5", "(5"},
        {"US", "555", "(555"},
        {"US", "5551", "(555) 1"},
        {"US", "15551234567", "(555) 123-4567"},  // the trunk 1 of an 11-digit paste goes
        {"BR", "1199999999", "(11) 9999-9999"},
        {"BR", "11999999999", "(11) 99999-9999"},
        {"BR", "15551234567", "(15) 55123-4567"},  // no trunk rule outside US and CA
        {"PA", "6123456", "612-3456"},
        {"PA", "61234567", "6123-4567"},
        {"PT", "912345678", "912 345 678"},
        {"FR", "612345678", "6 12 34 56 78"},
        {"JP", "9012345678", "90-1234-5678"},
        {"ZZ", "123456789012", "123 456 789012"},  // digits beyond the mask follow the last group
        {"US", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            PhoneMaskFormatter::formatNumber(QString::fromLatin1(c.digits), QString::fromLatin1(c.country)),
            QString::fromLatin1(c.shown))
            << c.country << " " << c.digits;
    }
    EXPECT_EQ(PhoneMaskFormatter::getHint(QStringLiteral("BR")), QStringLiteral("(11) 99999-9999"));
    EXPECT_EQ(PhoneMaskFormatter::getHint(QStringLiteral("CO")), QString());
}

TEST(PhoneMask, TypingAndBackspaceOverSeparators) {
    QLineEdit field;
    auto formatter = std::make_shared<PhoneMaskFormatter>(QStringLiteral("US"));
    InputFormatterBinding::attach(&field, formatter);
    field.show();
    QStringList shown;
    for (QChar key : QStringLiteral("5551")) {
        test::typeText(&field, QString(key), false);
        shown << field.text();
    }
    EXPECT_EQ(shown, (QStringList{"(5", "(55", "(555", "(555) 1"}));
    test::typeText(&field, QStringLiteral("23"), false);
    ASSERT_EQ(field.text(), QStringLiteral("(555) 123"));
    // Backspace right after the space erases the 5 before it instead of the space.
    field.setCursorPosition(6);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("(551) 23"));
    EXPECT_EQ(field.cursorPosition(), 3);
    // Clearing everything leaves nothing.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QString());
}

TEST(PhoneCountries, DialCodesAndNames) {
    const auto seven = PhoneCountries::countryForDialDigits(QStringLiteral("79161234567"));
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->country.isoCode, QStringLiteral("KZ"));  // Kazakhstan sorts before Russia
    EXPECT_EQ(seven->codeLength, 1);
    const auto portugal = PhoneCountries::countryForDialDigits(QStringLiteral("351912345678"));
    ASSERT_TRUE(portugal);
    EXPECT_EQ(portugal->country.isoCode, QStringLiteral("PT"));
    // At least one digit must remain after the code: "44" alone is read as code 4, which no country has.
    EXPECT_FALSE(PhoneCountries::countryForDialDigits(QStringLiteral("44")));
    EXPECT_EQ(PhoneCountries::countryForDialDigits(QStringLiteral("447911"))->country.isoCode,
              QStringLiteral("GB"));
    EXPECT_FALSE(PhoneCountries::countryForDialDigits(QStringLiteral("1")));
    for (const char16_t* name : {u"br", u"Brazil", u"Brasil", u" BRAZIL "})
        EXPECT_EQ(PhoneCountries::isoCountryCode(QString::fromUtf16(name)), QStringLiteral("BR"));
    EXPECT_EQ(PhoneCountries::isoCountryCode(QStringLiteral("Espanha")), QStringLiteral("ES"));
    EXPECT_FALSE(PhoneCountries::isoCountryCode(QStringLiteral("  ")));
    EXPECT_FALSE(PhoneCountries::isoCountryCode(QStringLiteral("Atlantis")));
    EXPECT_GT(PhoneCountries::all().size(), 230);
}

TEST(PhoneInputField, StoredNumbersChooseTheStartingCountry) {
    struct Case {
        const char16_t* stored;
        const char* company;  // "" for none
        const char* country;
        const char* shown;
    };
    const Case cases[] = {
        {u"+55 11 99999-9999", "", "BR", "(11) 99999-9999"},
        {u"+55 11 9999-9999", "", "BR", "(11) 9999-9999"},
        {u"1 555 123-4567", "", "US", "(555) 123-4567"},
        {u"+1 555 123-4567", "", "US", "(555) 123-4567"},
        {u"+351 912 345 678", "", "PT", "912 345 678"},
        {u"+7 916 123 45 67", "", "KZ", "916 123 4567"},
        {u"912345678", "", "US", "(912) 345-678"},
        {u"912345678", "PT", "PT", "912 345 678"},
        {u"+999 1234", "MX", "MX", "99 9123 4"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> company =
            *c.company ? std::optional<QString>(QString::fromLatin1(c.company)) : std::nullopt;
        PhoneInputOptions options;
        options.initialValue = QString::fromUtf16(c.stored);
        options.companyCountry = [company] { return company; };
        PhoneInputField field(options);
        EXPECT_EQ(field.countryCode(), QString::fromLatin1(c.country))
            << QString::fromUtf16(c.stored).toStdString();
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown)) << QString::fromUtf16(c.stored).toStdString();
    }
}

TEST(PhoneInputField, ReportsInternationalFormAndSwitchesCountry) {
    QStringList reported;
    PhoneInputOptions options;
    options.initialValue = QStringLiteral("+55");
    options.onChanged = [&reported](const QString& number) { reported << number; };
    PhoneInputField field(options);
    field.show();
    ASSERT_EQ(field.countryCode(), QStringLiteral("BR"));
    test::typeText(field.lineEdit(), QStringLiteral("11999999999"), false);
    EXPECT_EQ(field.text(), QStringLiteral("(11) 99999-9999"));
    EXPECT_EQ(reported.last(), QStringLiteral("+5511999999999"));
    field.selectCountry(QStringLiteral("PT"));
    EXPECT_EQ(field.text(), QStringLiteral("119 999 99999"));
    EXPECT_EQ(reported.last(), QStringLiteral("+35111999999999"));
    field.lineEdit()->selectAll();
    QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(reported.last(), QStringLiteral("+351"));
}

TEST(PhoneInputField, LocaleCountryOnlyWithoutNumberOrCompany) {
    PhoneInputOptions options;
    options.localeCountry = [] { return std::optional<QString>(QStringLiteral("ES")); };
    PhoneInputField empty(options);
    EXPECT_EQ(empty.countryCode(), QStringLiteral("ES"));
    EXPECT_EQ(empty.lineEdit()->placeholderText(), QStringLiteral("612 34 56 78"));
    options.companyCountry = [] { return std::optional<QString>(QStringLiteral("BR")); };
    PhoneInputField company(options);
    EXPECT_EQ(company.countryCode(), QStringLiteral("BR"));
}

}  // namespace
}  // namespace hm
