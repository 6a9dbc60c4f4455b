#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// The secret a sender signs its submissions with (header "X-Hollowmere-Signature"), absent when the
// source does not require signing. It has no text form and no JSON form, so it cannot reach a log, a
// debug print or a request body by accident; the one screen that shows it asks for it by name.
class LeadSourceSecret {
public:
    LeadSourceSecret() = default;
    explicit LeadSourceSecret(std::optional<QString> secret) : secret_(std::move(secret)) {}

    bool isSet() const { return secret_.has_value(); }
    const std::optional<QString>& reveal() const { return secret_; }

private:
    std::optional<QString> secret_;
};

// An inbound endpoint the backend opens for the company: submissions posted to it become leads on the
// job board. Compared by identity only.
struct LeadSource {
    QString id;
    QString name;
    QString endpointUrl;                   // where the other system posts its submissions
    std::optional<QString> kanbanStageId;  // the stage new leads enter; absent for the default
    OrderedTextMap<QString> fieldMap;      // lead field -> submission field, in answer order
    bool isActive = true;
    qint64 receivedCount = 0;
    qint64 leadsCount = 0;
    LeadSourceSecret signingSecret;

    static LeadSource fromJson(const Json& json);
};

// The last payload an endpoint received, used to set up its field map.
struct LeadSourceSample {
    OrderedTextMap<QString> fields;
    QStringList mappableFields;

    static LeadSourceSample fromJson(const Json& json);

    bool isEmpty() const { return fields.empty(); }
};

}  // namespace hm
