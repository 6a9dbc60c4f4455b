#pragma once

#include <QWidget>
#include <functional>

#include "data/models/integration/qb_reconciliation.h"

namespace hm {

// One QuickBooks document of a customer: its kind and number, date, amount, whether it is voided or already
// in the app, its QuickBooks page, and the import into the job while it is neither.
class QbDocRow : public QWidget {
public:
    QbDocRow(const QbOnlyRow& row, bool showMoney, const std::function<QString(double)>& formatMoney,
             bool sandbox, bool importing, std::function<void()> onImport, QWidget* parent = nullptr);

    static bool importable(const QbOnlyRow& row) { return !row.inApp && !row.voided; }
};

}  // namespace hm
