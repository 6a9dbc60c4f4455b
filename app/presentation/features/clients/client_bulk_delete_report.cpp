#include "presentation/features/clients/client_bulk_delete_report.h"

#include "core/errors/app_exception.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

ClientBulkDeleteReport ClientBulkDeleteReport::of(const BulkDeleteOutcome& outcome) {
    if (outcome.ok == 0 && outcome.fail == 0) return {};
    if (outcome.fail == 0)
        return {Kind::success, QString::number(outcome.ok) + u' ' + uiTexts().clientDeleted()};
    if (outcome.ok > 0)
        return {Kind::warning, QString::number(outcome.ok) + QStringLiteral(" ✓  •  ") +
                                   QString::number(outcome.fail) + QStringLiteral(" ✕")};
    return {Kind::error, outcome.lastError ? friendlyErrorMessage(outcome.lastError)
                                           : QStringLiteral("Failed to delete clients")};
}

}  // namespace hm
