#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "core/network/json_fwd.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

// The search over the accounting service's customers that starts a new client from one of them. Closes
// with the tapped customer, already linked or not; the form decides what to do with it.
class QbCustomerSearchDialog : public QDialog {
public:
    // Loads one page of customers for a query (none: the first customers); answers the browse result.
    using Browse = std::function<QCoro::Task<Json>(std::optional<QString>)>;

    QbCustomerSearchDialog(Browse browse, QWidget* parent = nullptr);
    ~QbCustomerSearchDialog() override;

    static QCoro::Task<std::optional<Json>> pick(QWidget* context, Browse browse);

    QLineEdit* searchField() const { return search_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorText() const { return error_; }
    int resultCount() const { return static_cast<int>(results_.size()); }
    const std::optional<Json>& chosen() const;
    void choose(int index);
    QCoro::Task<void> search(QString query);

private:
    void rebuildBody();

    Browse browse_;
    QLineEdit* search_;
    QVBoxLayout* body_;
    QTimer timer_;
    QString pendingQuery_;
    std::vector<Json> results_;
    bool loading_ = false;
    std::optional<QString> error_;
    std::unique_ptr<std::optional<Json>> chosen_;
    int latest_ = 0;
};

}  // namespace hm
