#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "data/models/integration/qb_reconciliation.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The documents QuickBooks holds for a job that the app does not, each with its import into the job.
class QbOnlySection : public QWidget {
public:
    using FormatMoney = std::function<QString(double)>;

    QbOnlySection(state::ProviderContainer& container, QString projectId, std::vector<QbOnlyRow> rows,
                  bool showMoney, FormatMoney formatMoney, std::function<void()> afterImport,
                  QWidget* parent = nullptr);

    QCoro::Task<> importRow(QbOnlyRow row);

    // Imports one QuickBooks document into the job and says so; true when it was imported. Shared with the
    // customer's documents dialog.
    static QCoro::Task<bool> importInto(state::ProviderContainer& container, QWidget* context,
                                        QString projectId, QbOnlyRow row);

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    std::vector<QbOnlyRow> rows_;
    bool showMoney_;
    FormatMoney formatMoney_;
    std::function<void()> afterImport_;
    QSet<QString> importing_;
    QVBoxLayout* list_ = nullptr;
};

}  // namespace hm
