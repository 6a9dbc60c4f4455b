#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/integration/qb_reconciliation.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Every QuickBooks document of a job's customer, each importable into the job unless it is voided or already
// in the app.
class QbCustomerDocsDialog : public QDialog {
public:
    using FormatMoney = std::function<QString(double)>;

    QbCustomerDocsDialog(state::ProviderContainer& container, QString projectId, bool showMoney,
                         FormatMoney formatMoney, std::function<void()> afterImport, QWidget* parent);

    static QCoro::Task<> show(state::ProviderContainer& container, QWidget* context,
                              std::function<void()> afterImport, QString projectId, bool showMoney,
                              FormatMoney formatMoney);

    QCoro::Task<> load();
    QCoro::Task<> importRow(QbOnlyRow row);

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    bool showMoney_;
    FormatMoney formatMoney_;
    std::function<void()> afterImport_;
    bool loading_ = true;
    std::optional<QbCustomerDocs> docs_;
    QSet<QString> importing_;
    QVBoxLayout* body_ = nullptr;
};

}  // namespace hm
