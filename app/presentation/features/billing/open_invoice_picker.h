#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "data/models/billing/invoice.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The number, job code and job name of an invoice, those present, joined by " · ".
QString invoiceSplitLabel(const Invoice& invoice);

// The sheet's content: a search over the invoices that still owe money, without the excluded ones. Typing
// asks again once it pauses; an answer overtaken by a later search is dropped.
class OpenInvoicePicker : public QWidget {
public:
    static constexpr int kSearchDelayMs = 400;
    using Load = std::function<QCoro::Task<QList<Invoice>>(QString search)>;

    OpenInvoicePicker(Load load, CurrencyFormatContext money, QString initialSearch,
                      std::function<void(const Invoice&)> onPick, QWidget* parent = nullptr);

    // The invoices of the latest answer (empty while loading or after a failure).
    const QList<Invoice>& invoices() const { return invoices_; }
    bool isLoading() const { return loading_; }
    QLineEdit* searchLine() const;

private:
    QCoro::Task<> reload(QString search);
    void renderResults(const std::exception_ptr& failure);

    Load load_;
    CurrencyFormatContext money_;
    QString initialSearch_;
    std::function<void(const Invoice&)> onPick_;
    QWidget* searchField_;
    QVBoxLayout* results_;
    QTimer delay_;
    QString pending_;
    int generation_ = 0;
    bool loading_ = false;
    QList<Invoice> invoices_;
};

// Opens the picker as a bottom sheet; the chosen invoice, or none when dismissed.
QCoro::Task<std::optional<Invoice>> showOpenInvoicePicker(QWidget* context,
                                                          state::ProviderContainer& container,
                                                          CurrencyFormatContext money,
                                                          QSet<QString> excludedIds, QString initialSearch);

}  // namespace hm
