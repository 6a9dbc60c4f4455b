#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

struct TodayUninvoicedJob {
    QString id;
    QString name;
};

struct TodayJobTask {
    QString name;
    QString projectName;
    QString projectId;
};

// Everything the today screen shows, gathered from the state holders of the areas it summarises.
struct TodayData {
    // The day the page is about: the clock's local date when the data was read.
    QDate today;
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
    // Today's activities over all days of the range, in the order received.
    QList<ScheduledActivity> activities;
    QList<TodayJobTask> jobTasks;
};

}  // namespace hm
