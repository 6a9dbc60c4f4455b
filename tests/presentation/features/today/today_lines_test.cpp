#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "presentation/features/today/today_lines.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(TodayLines, NeedsYouLinesInOrderWithTheirTargets) {
    const AppLocalizations en(LocaleId::fromTag(QStringLiteral("en")));
    TodayData data;
    data.overdueInvoices = 1;
    data.pendingWarnings = 2;
    data.uninvoicedJobs = {{QStringLiteral("j-1"), QStringLiteral("Kitchen")}};
    data.uninvoicedCount = 3;
    data.openQuotes = 0;
    data.unreadMessages = 5;
    const QList<NeedsYouLine> expected = {
        {"1 invoice is overdue", "Review", "/invoices?status=overdue", false},
        {"2 job warnings", "Review", "/projects", false},
        {"Kitchen is done and not invoiced", "Invoice", "/invoices/create?projectId=j-1", true},
        {"2 more finished jobs not invoiced", "Review", "/projects", false},
        {"5 unread messages", "Review", "/messages", false},
    };
    EXPECT_EQ(TodayLines::needsYou(data, en), expected);
    EXPECT_TRUE(TodayLines::needsYou(TodayData{}, en).isEmpty());

    const AppLocalizations pt(LocaleId::fromTag(QStringLiteral("pt-BR")));
    const QList<NeedsYouLine> portuguese = TodayLines::needsYou(data, pt);
    EXPECT_EQ(portuguese[2].message, "Kitchen terminou e não foi faturada");
    EXPECT_EQ(portuguese[2].action, "Faturar");
    EXPECT_EQ(portuguese[3].message, "Mais 2 obras terminadas sem fatura");
}

TEST(TodayLines, ActivitiesSortUntimedLastAndMapStatuses) {
    const auto at = [](const char* id, std::optional<QString> time) {
        ScheduledActivity activity;
        activity.id = QString::fromLatin1(id);
        activity.scheduledTime = std::move(time);
        return activity;
    };
    const QList<ScheduledActivity> sorted = TodayLines::sortedActivities({
        at("a", std::nullopt),
        at("b", QStringLiteral("14:30:00")),
        at("c", QStringLiteral("08:05")),
    });
    EXPECT_EQ(sorted[0].id, "c");
    EXPECT_EQ(sorted[1].id, "b");
    EXPECT_EQ(sorted[2].id, "a");
    EXPECT_EQ(TodayLines::timeOf(sorted[1]), "14:30");
    EXPECT_EQ(TodayLines::timeOf(at("x", QStringLiteral("9:00"))), "");

    const AppLocalizations en(LocaleId::fromTag(QStringLiteral("en")));
    const struct {
        const char* status;
        const char* text;
        const char* token;
    } cases[] = {
        {"completed", "Done", "success"},     {"inProgress", "In progress", "warning"},
        {"cancelled", "Cancelled", "danger"}, {"autoSchedule", "Waiting", "warning"},
        {"unassigned", "Waiting", "warning"}, {"notStarted", "Waiting", "warning"},
        {"scheduled", "Scheduled", "info"},   {"anything", "Scheduled", "info"},
    };
    for (const auto& c : cases) {
        const ActivityStatusMark mark = TodayLines::status(c.status, en);
        EXPECT_EQ(mark.text, QString(c.text)) << c.status;
        EXPECT_EQ(mark.token, QString(c.token)) << c.status;
    }
}

}  // namespace
}  // namespace hm
