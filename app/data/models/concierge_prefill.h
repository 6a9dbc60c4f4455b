#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// The values the assistant proposes for a record the user is about to create. Showing the form is up
// to the support chat view, which opens only its allowed create forms and only after the user confirms.
class ConciergePrefill {
public:
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> clientName;

    // Keeps "name", "description" and "client_name" of `prefill`, trimmed; blank values are absent.
    static ConciergePrefill fromMetadata(const Json& entity, const Json& prefill);
};

// Stands for a navigate-and-prefill proposal of the assistant.
class ConciergeNavigateAction {};

}  // namespace hm
