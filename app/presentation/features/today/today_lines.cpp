#include "presentation/features/today/today_lines.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "l10n/feature_text_picker.h"

namespace hm {

QList<NeedsYouLine> TodayLines::needsYou(const TodayData& data, const AppLocalizations& l10n) {
    QList<NeedsYouLine> lines;
    const QString review = l10n.hmReview();
    if (data.overdueInvoices > 0) {
        lines.append({l10n.hmOverdueInvoices(data.overdueInvoices), review,
                      QStringLiteral("/invoices?status=overdue")});
    }
    if (data.pendingWarnings > 0)
        lines.append({l10n.hmWarnings(data.pendingWarnings), review, QStringLiteral("/projects")});
    for (const TodayUninvoicedJob& job : data.uninvoicedJobs) {
        const QString message = job.name + l10n::pickEnEsPt(l10n, QStringLiteral(" is done and not invoiced"),
                                                            QStringLiteral(" terminó y no está facturada"),
                                                            QStringLiteral(" terminou e não foi faturada"));
        const QString action = l10n::pickEnEsPt(l10n, QStringLiteral("Invoice"), QStringLiteral("Facturar"),
                                                QStringLiteral("Faturar"));
        lines.append({message, action, QStringLiteral("/invoices/create?projectId=") + job.id, true});
    }
    const int listed = static_cast<int>(data.uninvoicedJobs.size());
    if (listed < data.uninvoicedCount) {
        lines.append(
            {l10n.hmMoreDoneNotInvoiced(data.uninvoicedCount - listed), review, QStringLiteral("/projects")});
    }
    if (data.openQuotes > 0)
        lines.append({l10n.hmOpenEstimates(data.openQuotes), review, QStringLiteral("/quotes")});
    if (data.unreadMessages > 0) {
        lines.append({l10n.hmUnreadMessages(data.unreadMessages), review, QStringLiteral("/messages")});
    }
    return lines;
}

QList<ScheduledActivity> TodayLines::sortedActivities(QList<ScheduledActivity> activities) {
    std::stable_sort(activities.begin(), activities.end(),
                     [](const ScheduledActivity& a, const ScheduledActivity& b) {
                         return a.scheduledTime.value_or(QStringLiteral("99")) <
                                b.scheduledTime.value_or(QStringLiteral("99"));
                     });
    return activities;
}

ActivityStatusMark TodayLines::status(const QString& status, const AppLocalizations& l10n) {
    if (status == QLatin1String("completed")) return {l10n.hmStatusDone(), QStringLiteral("success")};
    if (status == QLatin1String("inProgress")) return {l10n.hmStatusInProgress(), QStringLiteral("warning")};
    if (status == QLatin1String("cancelled")) return {l10n.hmStatusCancelled(), QStringLiteral("danger")};
    if (status == QLatin1String("autoSchedule") || status == QLatin1String("unassigned") ||
        status == QLatin1String("notStarted")) {
        return {l10n.hmStatusWaiting(), QStringLiteral("warning")};
    }
    return {l10n.hmStatusScheduled(), QStringLiteral("info")};
}

QString TodayLines::timeOf(const ScheduledActivity& activity) {
    const QString time = activity.scheduledTime.value_or(QString());
    return time.size() >= 5 ? time.left(5) : QString();
}

}  // namespace hm
