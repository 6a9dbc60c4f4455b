#pragma once

#include <QString>

#include "data/models/crm/client.h"

namespace hm {

class AppLocalizations;

// The labels under which every screen shows a client's kind ("Business", "Individual") and a business
// client's type, so each label is written once.
struct ClientTypeLabel {
    static QString localized(ClientType type, const AppLocalizations& texts);
};

struct DealerTypeLabel {
    static QString localized(DealerType type, const AppLocalizations& texts);
};

}  // namespace hm
