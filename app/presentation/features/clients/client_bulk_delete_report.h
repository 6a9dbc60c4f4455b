#pragma once

#include <QString>

#include "presentation/common/table/bulk_delete.h"

namespace hm {

// The one message after a bulk delete of clients.
struct ClientBulkDeleteReport {
    enum class Kind { none, success, warning, error };
    Kind kind = Kind::none;
    QString text{};

    // Nothing deleted and nothing failed (cancelled before the first deletion) reports nothing: there is
    // no outcome to announce, least of all a success.
    static ClientBulkDeleteReport of(const BulkDeleteOutcome& outcome);
    bool operator==(const ClientBulkDeleteReport&) const = default;
};

}  // namespace hm
