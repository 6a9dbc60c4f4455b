#include <gtest/gtest.h>

#include <QTest>

#include "data/models/project/project.h"
#include "l10n/app_localizations.h"
#include "presentation/features/today/today_day_row.h"
#include "presentation/shell/marks/hm_status.h"
#include "presentation/shell/marks/hm_tag.h"
#include "presentation/theme/hm_colors.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

ScheduledActivity activityAt(std::optional<QString> time, std::optional<QString> code,
                             std::optional<QString> jobTitle) {
    ScheduledActivity activity;
    activity.type = ScheduledActivityType::install;
    activity.scheduledTime = std::move(time);
    if (jobTitle || code) {
        Project job;
        job.code = std::move(code);
        job.customTitle = std::move(jobTitle);
        activity.project = job;
    }
    return activity;
}

TEST(TodayDayRow, TimeCodeAndTitle) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    struct Case {
        std::optional<QString> time, code, jobTitle;
        const char* shownTime;
        const char* tag;  // none: no chip
        const char* title;
    };
    const QList<Case> cases{
        {QStringLiteral("14:30:00"), QStringLiteral("j-104"), QStringLiteral("Kitchen island"), "14:30",
         "J-104", "Kitchen island"},
        {QStringLiteral("9:00"), std::nullopt, std::nullopt, "", nullptr, "Installation"},
        {std::nullopt, QString(), QStringLiteral("Vanity"), "", nullptr, "Vanity"},
    };
    for (const Case& c : cases) {
        TodayDayRow row(activityAt(c.time, c.code, c.jobTitle), {});
        EXPECT_EQ(row.timeText(), QString::fromLatin1(c.shownTime)) << c.title;
        EXPECT_EQ(row.titleText(), QString::fromLatin1(c.title));
        if (c.tag) {
            ASSERT_NE(row.codeTag(), nullptr) << c.title;
            EXPECT_EQ(row.codeTag()->text(), QString::fromLatin1(c.tag));
        } else {
            EXPECT_EQ(row.codeTag(), nullptr) << c.title;
        }
    }
}

TEST(TodayDayRow, StatusLinesAndTap) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    struct Case {
        ScheduledActivityStatus status;
        const char* label;
        const char16_t* token;
    };
    using S = ScheduledActivityStatus;
    for (const Case& c :
         {Case{S::completed, "Done", u"success"}, Case{S::inProgress, "In progress", u"warning"},
          Case{S::cancelled, "Cancelled", u"danger"}, Case{S::autoSchedule, "Waiting", u"warning"},
          Case{S::unassigned, "Waiting", u"warning"}, Case{S::notStarted, "Waiting", u"warning"},
          Case{S::scheduled, "Scheduled", u"info"}, Case{S::confirmed, "Scheduled", u"info"}}) {
        ScheduledActivity activity = activityAt(QStringLiteral("08:00"), std::nullopt, std::nullopt);
        activity.status = c.status;
        TodayDayRow row(activity, {});
        EXPECT_EQ(row.status()->label(), QString::fromLatin1(c.label));
        EXPECT_EQ(row.status()->color(), hmColors()[QStringView(c.token)]) << c.label;
    }
    int taps = 0;
    TodayDayRow row(
        activityAt(QStringLiteral("08:00"), std::nullopt,
                   QStringLiteral("Full bathroom remodel with walk-in shower, double vanity, heated "
                                  "floors and a new window over the tub")),
        [&] { ++taps; });
    row.resize(360, 80);
    row.show();
    ASSERT_TRUE(test::waitUntil([&] { return row.shownTitle() != row.titleText(); }));
    EXPECT_EQ(row.shownTitle().count(u'\n'), 1) << "cut after the second line";
    EXPECT_TRUE(row.shownTitle().endsWith(QChar(0x2026)));
    ASSERT_TRUE(test::click(&row));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace hm
