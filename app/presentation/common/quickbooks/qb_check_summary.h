#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/integration/qb_reconciliation.h"

namespace hm {

// One line summing up a job's QuickBooks check, with the button that checks again; nothing while the job is
// not connected or there is nothing to report.
class QbCheckSummary : public QWidget {
public:
    QbCheckSummary(const std::optional<QbReconciliation>& reconciliation, std::function<void()> onCheck,
                   bool busy, QWidget* parent = nullptr);
};

}  // namespace hm
