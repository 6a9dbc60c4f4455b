#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct CreateActivityForm;
namespace state {
class ProviderContainer;
}

// The body of POST "/activities" for the form; "force_schedule" only on the resend the user confirmed.
Json createActivityPayload(const CreateActivityForm& form, bool force);

// The tab that holds the first faulty activity named by the backend's error keys
// ("linked_activities.<n>.<field>"), or the main tab.
int tabForFieldErrors(const QStringList& keys, int draftCount);

struct CreateActivityOutcome {
    enum class Kind { created, scheduleWarning, failed };
    Kind kind = Kind::failed;
    QStringList warnings;         // scheduleWarning
    QString message;              // failed
    std::optional<int> focusTab;  // failed with field errors: the tab to bring to the front
    QString createdId;
    QString createdType;
};

// Sends the form once and marks stale what shows activities. Never throws.
QCoro::Task<CreateActivityOutcome> createActivityFromForm(state::ProviderContainer& container,
                                                          CreateActivityForm form, bool force);

}  // namespace hm
