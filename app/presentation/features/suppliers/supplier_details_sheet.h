#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/models/supplier.h"

class QVBoxLayout;

namespace hm {

class AppBottomSheet;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the list lets the details sheet do; a missing callback hides its chip.
struct SupplierDetailsActions {
    std::function<void()> onEdit;
    std::function<void()> onDelete;
    std::function<void()> onExport;
    std::function<void()> onLink;
    std::function<void(const QUrl&)> openLink;
};

// The vendor's page in the QuickBooks web application (the build's fixed https host, the sandbox one for a
// sandbox connection), or an empty address when the vendor id is blank. The id travels as an encoded query
// value, so no id can change the page's path or add other parameters.
QUrl quickBooksVendorPageUrl(const QString& vendorId, bool sandbox);

// One supplier in a sheet: who it is, its key figures, contact, address, business data and notes from the
// list's copy, and its figures and recent purchase orders from the supplier as loaded.
class SupplierDetailsSheet : public QWidget {
public:
    SupplierDetailsSheet(state::ProviderContainer& container, Supplier supplier,
                         SupplierDetailsActions actions, AppBottomSheet* sheet = nullptr,
                         QWidget* parent = nullptr);
    ~SupplierDetailsSheet() override;

    void render();

private:
    QWidget* buildFigures();
    QWidget* buildActions(bool connected, bool linked);
    QWidget* buildRecentOrders();
    void closeThen(const std::function<void()>& action);

    state::ProviderContainer& container_;
    Supplier supplier_;
    SupplierDetailsActions actions_;
    AppBottomSheet* sheet_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> supplierWatch_;
    std::unique_ptr<state::ProviderSubscription> connectionWatch_;
    std::unique_ptr<state::ProviderSubscription> mappingsWatch_;
};

void showSupplierDetailsSheet(QWidget* context, state::ProviderContainer& container, const Supplier& supplier,
                              SupplierDetailsActions actions);

}  // namespace hm
