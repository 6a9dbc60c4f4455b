#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "l10n/app_localizations.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/search_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(SearchField, ClearButtonFollowsTheTextAndCursorMovesReportAgain) {
    QStringList reported;
    SearchField field([&](const QString& text) { reported << text; }, QStringLiteral("Search"),
                      QStringLiteral("granite"));
    field.show();
    EXPECT_TRUE(field.clearButton()->isVisible());
    field.lineEdit()->setCursorPosition(2);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), QStringLiteral("granite"));
    ASSERT_TRUE(test::click(field.clearButton()));
    EXPECT_EQ(field.lineEdit()->text(), QString());
    EXPECT_FALSE(field.clearButton()->isVisible());
    EXPECT_EQ(reported.last(), QString());
    test::typeText(field.lineEdit(), QStringLiteral("ab"), false);
    EXPECT_EQ(reported.last(), QStringLiteral("ab"));
    EXPECT_TRUE(field.clearButton()->isVisible());
}

TEST(DateRangeField, UsMonthDayYearInEveryLanguage) {
    for (const char* language : {"en", "pt", "es"}) {
        AppLocalizations::setCurrentLocale(LocaleId{QString::fromLatin1(language), QString()});
        DateRangeField field({.startDate = QDate(2026, 1, 5), .endDate = QDate(2026, 12, 31)});
        EXPECT_EQ(field.startButton()->text(), QStringLiteral("1/5/2026")) << language;
        EXPECT_EQ(field.endButton()->text(), QStringLiteral("12/31/2026")) << language;
    }
    AppLocalizations::clearCurrent();
    DateRangeField empty({});
    EXPECT_EQ(empty.startButton()->text(), QStringLiteral("Start Date"));
    EXPECT_EQ(empty.endButton()->text(), QStringLiteral("End Date"));
}

TEST(DateRangeField, PickerRangeAndCancel) {
    const auto [first, last] = DateRangeField::pickerRange(std::nullopt, std::nullopt, QDate(2026, 6, 1));
    EXPECT_EQ(first, QDate(2020, 1, 1));
    EXPECT_EQ(last, QDate(2028, 1, 1));
    const auto given = DateRangeField::pickerRange(QDate(2025, 3, 1), QDate(2025, 4, 1), QDate(2026, 6, 1));
    EXPECT_EQ(given.first, QDate(2025, 3, 1));
    EXPECT_EQ(given.second, QDate(2025, 4, 1));

    int calls = 0;
    std::optional<QDate> end;
    DateRangeFieldOptions options;
    options.startDate = QDate(2026, 2, 3);
    options.onStartChanged = [&](const std::optional<QDate>&) { ++calls; };
    options.onEndChanged = [&](const std::optional<QDate>& d) {
        ++calls;
        end = d;
    };
    DateRangeField field(options);
    field.show();
    QDate initialSeen;
    std::optional<QDate> answer;
    field.setDatePicker([&](QWidget*, QDate initial, QDate, QDate) {
        initialSeen = initial;
        return answer;
    });
    ASSERT_TRUE(test::click(field.startButton()));
    EXPECT_EQ(initialSeen, QDate(2026, 2, 3));
    EXPECT_EQ(calls, 0) << "a cancelled picker calls nothing";
    answer = QDate(2026, 1, 1);  // before the start: the screen decides, not the field
    ASSERT_TRUE(test::click(field.endButton()));
    EXPECT_EQ(end, std::optional<QDate>(QDate(2026, 1, 1)));
    EXPECT_TRUE(field.startClear()->isVisible());
    EXPECT_FALSE(field.endClear()->isVisible());
    ASSERT_TRUE(test::click(field.startClear()));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hm
