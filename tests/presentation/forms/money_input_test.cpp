#include <gtest/gtest.h>

#include <QLineEdit>

#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// Restores cents mode after each test: the typing mode is one setting for the whole application.
class MoneyInput : public ::testing::Test {
protected:
    void TearDown() override { CurrencyInputFormatter::setWholeUnitEntry(false); }

    // Types `keys` one by one into a field running the formatter; the texts shown after each key.
    static QStringList typeKeys(const std::shared_ptr<const InputFormatter>& formatter, const QString& keys,
                                const QString& start = {}) {
        QLineEdit field(start);
        InputFormatterBinding::attach(&field, formatter);
        field.show();
        field.setCursorPosition(static_cast<int>(start.size()));
        QStringList shown;
        for (QChar key : keys) {
            test::typeText(&field, QString(key), false);
            shown << field.text();
        }
        return shown;
    }
};

TEST_F(MoneyInput, CentsModeEntersDigitsFromTheRightInEachCurrencysMarks) {
    const auto usd = std::make_shared<CurrencyInputFormatter>(QStringLiteral("USD"));
    EXPECT_EQ(typeKeys(usd, QStringLiteral("123456")),
              (QStringList{"0.01", "0.12", "1.23", "12.34", "123.45", "1,234.56"}));
    const auto brl = std::make_shared<CurrencyInputFormatter>(QStringLiteral("BRL"));
    EXPECT_EQ(typeKeys(brl, QStringLiteral("123456")).last(), QStringLiteral("1.234,56"));
    const auto eur = std::make_shared<CurrencyInputFormatter>(QStringLiteral("EUR"));
    EXPECT_EQ(typeKeys(eur, QStringLiteral("9876543")).last(), QStringLiteral("98.765,43"));
    // An unknown code falls back to US dollars.
    const auto unknown = std::make_shared<CurrencyInputFormatter>(QStringLiteral("JPY"));
    EXPECT_EQ(typeKeys(unknown, QStringLiteral("100000")).last(), QStringLiteral("1,000.00"));
}

TEST_F(MoneyInput, CentsModeSignDeletionAndEmptying) {
    const CurrencyInputFormatter negative(QStringLiteral("USD"), true);
    const CurrencyInputFormatter positive(QStringLiteral("USD"));
    struct Case {
        const CurrencyInputFormatter* formatter;
        const char* before;
        const char* after;
        const char* shown;
    };
    const Case cases[] = {
        {&negative, "", "-", "-"},
        {&negative, "-", "-5", "-0.05"},
        {&positive, "", "-", ""},
        {&positive, "0.05", "0.0", "0.00"},    // the last character deleted
        {&positive, "0.00", "0.0", "0.00"},    // backspace at the end keeps 0.00
        {&positive, "0.00", "", ""},           // only removing everything empties it
        {&positive, "1.23", "1.23a", "1.23"},  // letters vanish
    };
    for (const Case& c : cases) {
        const EditValue result = c.formatter->formatEditUpdate(
            EditValue::atEnd(QString::fromLatin1(c.before)), EditValue::atEnd(QString::fromLatin1(c.after)));
        EXPECT_EQ(result.text, QString::fromLatin1(c.shown)) << c.before << " -> " << c.after;
    }
}

TEST_F(MoneyInput, WholeUnitModeTakesTheFirstMarkAsDecimalAndRefusesExtras) {
    CurrencyInputFormatter::setWholeUnitEntry(true);
    const auto usd = std::make_shared<CurrencyInputFormatter>(QStringLiteral("USD"));
    EXPECT_EQ(typeKeys(usd, QStringLiteral("12,5")), (QStringList{"1", "12", "12.", "12.5"}));
    EXPECT_EQ(typeKeys(usd, QStringLiteral("12.345")).last(), QStringLiteral("12.34"));
    EXPECT_EQ(typeKeys(usd, QStringLiteral("1.2.3x")).last(), QStringLiteral("1.23"));
    const auto brl = std::make_shared<CurrencyInputFormatter>(QStringLiteral("BRL"));
    EXPECT_EQ(typeKeys(brl, QStringLiteral("25.5")).last(), QStringLiteral("25,5"));
    // A text the filter would leave as it is keeps the caret where the user put it.
    const EditValue typed{QStringLiteral("125"), 1};
    EXPECT_EQ(usd->formatEditUpdate({}, typed), typed);
}

TEST_F(MoneyInput, WholeUnitPrefillSurvivesTheFirstKeystroke) {
    CurrencyInputFormatter::setWholeUnitEntry(true);
    // Pre-filled with grouped thousands, the first key would turn 1,234.56 into 1.23.
    EXPECT_EQ(CurrencyInputFormatter::fieldText(QStringLiteral("USD"), 1234.56), QStringLiteral("1234.56"));
    EXPECT_EQ(CurrencyInputFormatter::fieldText(QStringLiteral("BRL"), 1234567.5),
              QStringLiteral("1234567,50"));
    const auto usd = std::make_shared<CurrencyInputFormatter>(QStringLiteral("USD"));
    const QString start = CurrencyInputFormatter::fieldText(QStringLiteral("USD"), 1234.5);
    QLineEdit field(start);
    InputFormatterBinding::attach(&field, usd);
    field.show();
    field.setCursorPosition(0);
    test::typeText(&field, QStringLiteral("9"), false);
    EXPECT_EQ(field.text(), QStringLiteral("91234.50"));
    EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(field.text()), 91234.5);
    // Cents mode keeps the grouped form.
    CurrencyInputFormatter::setWholeUnitEntry(false);
    EXPECT_EQ(CurrencyInputFormatter::fieldText(QStringLiteral("USD"), 1234.56), QStringLiteral("1,234.56"));
}

TEST_F(MoneyInput, ParseReadsBothModes) {
    struct Case {
        bool whole;
        const char16_t* text;
        double amount;
    };
    const Case cases[] = {
        {false, u"R$ 1.234,56", 1234.56},
        {false, u"-0.05", -0.05},
        {false, u"", 0},
        {true, u"1.234,56", 1234.56},
        {true, u"1.234", 1234},
        {true, u"1,234", 1234},
        {true, u"1.23", 1.23},
        {true, u"5.000.000", 5000000},
        {true, u"1.234,5", 1234.5},
        {true, u"1,5", 1.5},
        {true, u"-12.5", -12.5},
        {true, u".", 0},
    };
    for (const Case& c : cases) {
        CurrencyInputFormatter::setWholeUnitEntry(c.whole);
        EXPECT_DOUBLE_EQ(CurrencyInputFormatter::parse(QString::fromUtf16(c.text)), c.amount)
            << QString::fromUtf16(c.text).toStdString() << (c.whole ? " whole" : " cents");
    }
}

TEST_F(MoneyInput, PriceEntryModeSwitchesOnlyOnWhole) {
    CurrencyInputFormatter::applyPriceEntryMode(QStringLiteral("whole"));
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitEntry());
    for (const char* mode : {"cents", "Whole", ""}) {
        CurrencyInputFormatter::applyPriceEntryMode(QString::fromLatin1(mode));
        EXPECT_FALSE(CurrencyInputFormatter::wholeUnitEntry()) << mode;
    }
}

TEST(NumericInput, AcceptsOrRefusesWholeKeystrokes) {
    const NumericInputFormatter twoDecimalsUpTo100(2, 0.0, 100.0);
    struct Case {
        const char* before;
        const char* after;
        bool accepted;
    };
    const Case cases[] = {
        {"99.9", "99.99", true}, {"100.", "100.5", false}, {"12.34", "12.345", false},
        {"1", "1,5", false},     {"", ".", true},          {"1", "-1", false},
        {"1", "1 ", false},      {"1.2", "1.2.", false},   {"12", "", true},
    };
    for (const Case& c : cases) {
        const EditValue before = EditValue::atEnd(QString::fromLatin1(c.before));
        const EditValue after = EditValue::atEnd(QString::fromLatin1(c.after));
        EXPECT_EQ(twoDecimalsUpTo100.formatEditUpdate(before, after), c.accepted ? after : before)
            << c.before << " -> " << c.after;
    }
    // Below the minimum only shortening passes, so a user can still delete digits.
    const NumericInputFormatter atLeast10(0, 10.0);
    EXPECT_EQ(atLeast10.formatEditUpdate(EditValue::atEnd("5"), EditValue::atEnd("51")).text,
              QStringLiteral("51"));
    EXPECT_EQ(atLeast10.formatEditUpdate(EditValue::atEnd("0"), EditValue::atEnd("05")).text,
              QStringLiteral("0"));
    EXPECT_EQ(atLeast10.formatEditUpdate(EditValue::atEnd("15"), EditValue::atEnd("1")).text,
              QStringLiteral("1"));
}

}  // namespace
}  // namespace hm
