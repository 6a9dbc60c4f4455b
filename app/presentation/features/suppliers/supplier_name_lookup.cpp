#include "presentation/features/suppliers/supplier_name_lookup.h"

#include <QPointer>

#include "core/async/debouncer.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/features/suppliers/quickbooks_vendor_rows.h"

namespace hm {
namespace {

QCoro::Task<> runSupplierNameSearch(QPointer<SupplierNameLookup> self,
                                    std::shared_ptr<QuickBooksRepository> repository, QString name,
                                    std::function<void(std::optional<QList<Json>>)> done) {
    std::optional<QList<Json>> vendors;
    try {
        vendors = quickBooksVendorRows(co_await repository->browseData(QStringLiteral("vendors"), 5, name));
    } catch (...) {
        vendors.reset();
    }
    if (self) done(std::move(vendors));
}

}  // namespace

struct SupplierNameLookup::Match {
    std::optional<Json> vendor;
};

SupplierNameLookup::SupplierNameLookup(state::ProviderContainer& container, std::function<void()> changed,
                                       QObject* parent)
    : QObject(parent)
    , container_(container)
    , changed_(std::move(changed))
    , debouncer_(new Debouncer(
          std::chrono::milliseconds(500), [this] { search(); }, this))
    , match_(std::make_unique<Match>()) {}

SupplierNameLookup::~SupplierNameLookup() {
    debouncer_->cancel();
}

const std::optional<Json>& SupplierNameLookup::match() const {
    return match_->vendor;
}

void SupplierNameLookup::reset() {
    debouncer_->cancel();
    searching_ = false;
    done_ = false;
    foundNothing_ = false;
    match_->vendor.reset();
}

void SupplierNameLookup::nameChanged(const QString& name, bool active) {
    if (!active) return;
    debouncer_->cancel();
    const QString trimmed = name.trimmed();
    if (trimmed.size() < 2) {
        reset();
        if (changed_) changed_();
        return;
    }
    pending_ = trimmed;
    searching_ = true;
    debouncer_->restart();
    if (changed_) changed_();
}

void SupplierNameLookup::search() {
    const QString name = pending_;
    QPointer<SupplierNameLookup> self(this);
    runSupplierNameSearch(self, container_.read(quickBooksRepositoryProvider()), name,
                          [this, name](std::optional<QList<Json>> vendors) {
                              searching_ = false;
                              done_ = true;
                              match_->vendor = vendors ? matchFor(*vendors, name) : std::nullopt;
                              // A failed lookup reads like an empty one, but offers no QuickBooks creation.
                              foundNothing_ = vendors && vendors->isEmpty();
                              if (changed_) changed_();
                          });
}

std::optional<Json> SupplierNameLookup::matchFor(const QList<Json>& vendors, const QString& typedName) {
    if (vendors.isEmpty()) return std::nullopt;
    const QString wanted = typedName.trimmed();
    for (const Json& vendor : vendors)
        if (jsonMapText(vendor, "name").compare(wanted, Qt::CaseInsensitive) == 0) return vendor;
    return vendors.first();
}

}  // namespace hm
