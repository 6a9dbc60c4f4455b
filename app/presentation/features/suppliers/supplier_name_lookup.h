#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

class Debouncer;
namespace state {
class ProviderContainer;
}

// Looks a new supplier's name up among the company's QuickBooks vendors while it is typed: 500 ms after the
// last keystroke of a name of at least two characters. The vendor whose name equals the typed one (in any
// letter case) is the match, else the first vendor found.
class SupplierNameLookup : public QObject {
public:
    SupplierNameLookup(state::ProviderContainer& container, std::function<void()> changed,
                       QObject* parent = nullptr);
    ~SupplierNameLookup() override;

    // Each change the user makes to the name; `active` is false while QuickBooks is not connected or a vendor
    // was already chosen.
    void nameChanged(const QString& name, bool active);
    bool isSearching() const { return searching_; }
    bool isDone() const { return done_; }
    // Set when the answer held no vendor at all: the form then offers to create the supplier in QuickBooks.
    bool foundNothing() const { return foundNothing_; }
    const std::optional<Json>& match() const;
    void reset();
    Debouncer* debouncer() const { return debouncer_; }

    // The vendor of `vendors` that the typed name stands for.
    static std::optional<Json> matchFor(const QList<Json>& vendors, const QString& typedName);

private:
    void search();

    state::ProviderContainer& container_;
    std::function<void()> changed_;
    Debouncer* debouncer_;
    QString pending_;
    bool searching_ = false;
    bool done_ = false;
    bool foundNothing_ = false;
    struct Match;
    std::unique_ptr<Match> match_;
};

}  // namespace hm
