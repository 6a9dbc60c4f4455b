#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace hm {

struct TodayUninvoicedJob {
    QString id;
    QString name;
};

struct TodayActivity {
    QString id;
    std::optional<QString> scheduledTime;  // "HH:mm..." or none for an untimed activity
    QString projectCode;
    QString title;
    QString status;  // the activity's status name, e.g. "completed", "inProgress"
};

struct TodayJobTask {
    QString name;
    QString projectName;
    QString projectId;
};

// Everything the today screen shows, gathered from the state holders of the areas it summarises.
struct TodayData {
    bool hasCompany = false;
    bool timeClockEnabled = false;
    bool onTheClock = false;
    int overdueInvoices = 0;
    int pendingWarnings = 0;
    int uninvoicedCount = 0;
    QList<TodayUninvoicedJob> uninvoicedJobs;
    int openQuotes = 0;
    int unreadMessages = 0;
    bool activitiesLoading = false;
    QList<TodayActivity> activities;
    QList<TodayJobTask> jobTasks;
};

}  // namespace hm
