#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/billing/payment_method.h"

class QLabel;
class QVBoxLayout;

namespace hm {

class SearchField;

// The content of the bottom sheet in which a user picks one of the company's active payment methods:
// a search box and the methods grouped into online (processor-backed) and manual ones.
class PaymentMethodPickerSheet : public QWidget {
public:
    PaymentMethodPickerSheet(QList<PaymentMethod> methods, std::optional<PaymentMethod> selected,
                             std::function<void(const PaymentMethod&)> onSelected,
                             std::function<void()> onClose, QWidget* parent = nullptr);

    // `query` is already trimmed and lower-cased; an empty one matches every method.
    static bool matchesQuery(const PaymentMethod& method, const QString& query);
    SearchField* searchField() const { return search_; }
    // The method names listed now, in order, with "ONLINE PAYMENT"/"MANUAL PAYMENT" for the headers shown.
    QStringList listedRows() const { return listed_; }

private:
    void rebuild();

    QList<PaymentMethod> methods_;
    std::optional<PaymentMethod> selected_;
    std::function<void(const PaymentMethod&)> onSelected_;
    QString query_;
    SearchField* search_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QStringList listed_;
};

}  // namespace hm
