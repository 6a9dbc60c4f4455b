#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/models/admin/admin_user.h"

namespace hm {

// What the back office's user search keeps: the rows found so far, the search and the pages.
struct AdminUsersState {
    QList<AdminUser> users;
    bool isLoading = false;
    QString searchQuery;
    qint64 currentPage = 1;
    qint64 lastPage = 1;
    std::optional<QString> error;

    // Fields not given keep their value; `clearError` wins over a given `error`.
    struct Changes {
        std::optional<QList<AdminUser>> users;
        std::optional<QString> searchQuery;
        std::optional<qint64> currentPage;
        std::optional<qint64> lastPage;
        std::optional<QString> error;
        bool clearError = false;
    };
    AdminUsersState copyWith(bool loading, Changes changes) const;
    AdminUsersState copyWith(bool loading) const;
};

}  // namespace hm
