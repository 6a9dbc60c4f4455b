#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/models/crm/account.h"

namespace hm {

// What the accounts list screen holds besides the accounts themselves: the search text, the type and status
// filters and the selection. The selection only ever holds accounts the user can see: any change of the
// filters or the search, and every way out of selection mode, empties it, so a bulk action never reaches an
// account hidden by the filters.
class AccountsListState {
public:
    // The accounts that pass the type filter, the status filter and the search, in the given order. The
    // search is not trimmed; name, e-mail, tax id and city match regardless of case, the phone only as
    // stored.
    QList<Account> filter(const QList<Account>& accounts) const;

    const QString& searchQuery() const { return searchQuery_; }
    const std::optional<QString>& typeFilter() const { return typeFilter_; }
    const std::optional<QString>& statusFilter() const { return statusFilter_; }
    bool hasFilters() const { return typeFilter_ || statusFilter_; }
    void setSearchQuery(const QString& query);
    // Tapping a chip: its value, or none when it was already the filter.
    void toggleTypeFilter(const QString& slug);
    void toggleStatusFilter(const QString& status);
    void clearFilters();

    const QStringList& selectedIds() const { return selected_; }
    bool isSelectionMode() const { return selectionMode_; }
    bool isSelected(const QString& id) const { return selected_.contains(id); }
    // A card tap or a row checkbox: adds or removes the id; the last id removed ends selection mode.
    void toggle(const QString& id);
    void setChecked(const QString& id, bool checked);
    // A long press on a card outside selection mode.
    void startWith(const QString& id);
    // The table's header box: every shown id, or none (which ends selection mode).
    void setAllShown(const QStringList& shownIds, bool all);
    // The app bar's "Select all": clears when every shown account is already selected, else selects them.
    void selectAllShown(const QStringList& shownIds);
    void endSelection();
    // The selected ids that are still shown, in selection order: what a bulk delete may act on.
    QStringList actionableIds(const QStringList& shownIds) const;

private:
    void filtersChanged();

    QString searchQuery_;
    std::optional<QString> typeFilter_;
    std::optional<QString> statusFilter_;
    QStringList selected_;
    bool selectionMode_ = false;
};

QStringList accountIds(const QList<Account>& accounts);

}  // namespace hm
