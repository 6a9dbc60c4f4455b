#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <optional>

#include "data/models/supplier.h"

class QVBoxLayout;

namespace hm {

class Debouncer;
namespace state {
class ProviderContainer;
}

// Picks a supplier known from the company's price list, to copy into a new supplier. It lists them all as it
// opens and searches what the user types after a 500 ms pause; a failed search keeps the rows shown.
class PriceListSupplierDialog : public QDialog {
public:
    PriceListSupplierDialog(state::ProviderContainer& container, QWidget* parent = nullptr);
    ~PriceListSupplierDialog() override;

    QCoro::Task<> search(QString text);
    const QList<Supplier>& results() const { return results_; }
    const std::optional<Supplier>& chosen() const { return chosen_; }
    void choose(int row);

private:
    void renderResults();

    state::ProviderContainer& container_;
    QVBoxLayout* resultsHost_;
    Debouncer* debouncer_;
    QString pendingText_;
    bool loading_ = false;
    QList<Supplier> results_;
    std::optional<Supplier> chosen_;
};

QCoro::Task<std::optional<Supplier>> choosePriceListSupplier(QWidget* context,
                                                             state::ProviderContainer& container);

}  // namespace hm
