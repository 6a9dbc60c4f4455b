#include "presentation/features/accounts/accounts_list_state.h"

namespace hm {

namespace {

bool containsLower(const std::optional<QString>& field, const QString& lowered) {
    return field && field->toLower().contains(lowered);
}

}  // namespace

QList<Account> AccountsListState::filter(const QList<Account>& accounts) const {
    QList<Account> shown;
    const QString query = searchQuery_.toLower();
    for (const Account& account : accounts) {
        if (typeFilter_ && account.type != typeFilter_) continue;
        if (statusFilter_ && account.status != statusFilter_) continue;
        if (!query.isEmpty()) {
            const bool match = account.name.toLower().contains(query) ||
                               containsLower(account.email, query) ||
                               (account.phone && account.phone->contains(searchQuery_)) ||
                               containsLower(account.taxId, query) || containsLower(account.city, query);
            if (!match) continue;
        }
        shown.append(account);
    }
    return shown;
}

void AccountsListState::setSearchQuery(const QString& query) {
    if (query == searchQuery_) return;
    searchQuery_ = query;
    filtersChanged();
}

void AccountsListState::toggleTypeFilter(const QString& slug) {
    typeFilter_ = typeFilter_ == slug ? std::nullopt : std::optional<QString>(slug);
    filtersChanged();
}

void AccountsListState::toggleStatusFilter(const QString& status) {
    statusFilter_ = statusFilter_ == status ? std::nullopt : std::optional<QString>(status);
    filtersChanged();
}

void AccountsListState::clearFilters() {
    typeFilter_.reset();
    statusFilter_.reset();
    filtersChanged();
}

void AccountsListState::filtersChanged() {
    endSelection();
}

void AccountsListState::toggle(const QString& id) {
    setChecked(id, !selected_.contains(id));
}

void AccountsListState::setChecked(const QString& id, bool checked) {
    if (checked) {
        if (!selected_.contains(id)) selected_.append(id);
        selectionMode_ = true;
        return;
    }
    selected_.removeAll(id);
    if (selected_.isEmpty()) selectionMode_ = false;
}

void AccountsListState::startWith(const QString& id) {
    if (selectionMode_) return;
    selectionMode_ = true;
    selected_ = {id};
}

void AccountsListState::setAllShown(const QStringList& shownIds, bool all) {
    if (!all) {
        endSelection();
        return;
    }
    for (const QString& id : shownIds)
        if (!selected_.contains(id)) selected_.append(id);
    selectionMode_ = true;
}

void AccountsListState::selectAllShown(const QStringList& shownIds) {
    if (selected_.size() == shownIds.size() && actionableIds(shownIds).size() == shownIds.size()) {
        selected_.clear();
        return;
    }
    selected_ = shownIds;
}

void AccountsListState::endSelection() {
    selectionMode_ = false;
    selected_.clear();
}

QStringList AccountsListState::actionableIds(const QStringList& shownIds) const {
    QStringList ids;
    for (const QString& id : selected_)
        if (shownIds.contains(id)) ids.append(id);
    return ids;
}

QStringList accountIds(const QList<Account>& accounts) {
    QStringList ids;
    ids.reserve(accounts.size());
    for (const Account& account : accounts) ids.append(account.id);
    return ids;
}

}  // namespace hm
