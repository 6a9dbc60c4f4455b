#include "data/models/admin/admin_users_state.h"

namespace hm {

AdminUsersState AdminUsersState::copyWith(bool loading, Changes changes) const {
    AdminUsersState next = *this;
    next.isLoading = loading;
    if (changes.users) next.users = std::move(*changes.users);
    if (changes.searchQuery) next.searchQuery = std::move(*changes.searchQuery);
    if (changes.currentPage) next.currentPage = *changes.currentPage;
    if (changes.lastPage) next.lastPage = *changes.lastPage;
    if (changes.clearError)
        next.error.reset();
    else if (changes.error)
        next.error = std::move(changes.error);
    return next;
}

AdminUsersState AdminUsersState::copyWith(bool loading) const {
    return copyWith(loading, Changes());
}

}  // namespace hm
