#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "data/models/quotes/quote.h"
#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// What a stage warning's step needs of the job page; tests replace each.
struct StageWarningHooks {
    std::function<bool()> shown;                        // the page still stands
    std::function<void(const QString& tab)> switchTab;  // a job tab by name
    std::function<void(const QString&)> push;
    // Opens the create-activity dialog for the job; true when something was created.
    std::function<QCoro::Task<bool>(ScheduledActivityType type, QString projectId)> createActivity;
    std::function<void(const QString&)> showInfo;
    std::function<void(std::exception_ptr)> showApiError;
};

// The job tab a step switches to ("money", "schedule", "daily-log", "punch"); none for other steps.
std::optional<QString> stageWarningTab(const QString& action);
// The activity kind a scheduling step creates; none for other steps.
std::optional<ScheduledActivityType> stageWarningActivityType(const QString& action);
// For "collect_deposit" the accepted quotes still waiting for a required deposit, for "create_order" every
// accepted quote; the newest by update, else creation, time.
std::optional<Quote> stageWarningQuote(const QList<Quote>& quotes, const QString& action);

// Carries out one warning's step for the job. A failed read of the job's quotes is shown, not thrown.
QCoro::Task<> runStageWarningAction(state::ProviderContainer& container, QString projectId, QString action,
                                    StageWarningHooks hooks);

}  // namespace hm
