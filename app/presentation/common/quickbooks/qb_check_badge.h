#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/integration/qb_reconciliation.h"

class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}

// The one-line verdict of QuickBooks on one document of a job; nothing when it matches. An unapplied credit
// can be applied from here.
class QbCheckBadge : public QWidget {
public:
    using FormatMoney = std::function<QString(double)>;

    QbCheckBadge(state::ProviderContainer& container, std::optional<QbReconciliationRow> row, bool showMoney,
                 FormatMoney formatMoney, QString projectId, QWidget* parent = nullptr);

    QCoro::Task<> applyCredit();
    // Tests answer the confirmation instead of a dialog.
    void setConfirm(std::function<QCoro::Task<bool>(QWidget*)> confirm) { confirm_ = std::move(confirm); }

    // The badge's text for a row (the status and, for a differing amount, both sides).
    static QString textFor(const QbReconciliationRow& row, bool showMoney, const FormatMoney& formatMoney);

private:
    void refresh();

    state::ProviderContainer& container_;
    std::optional<QbReconciliationRow> row_;
    QString projectId_;
    QPushButton* apply_ = nullptr;
    std::function<QCoro::Task<bool>(QWidget*)> confirm_;
    bool busy_ = false;
};

}  // namespace hm
