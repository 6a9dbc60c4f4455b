#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "presentation/common/table/bulk_delete.h"

class QWidget;

namespace hm {

struct Client;

// What the client pages need from outside the list: navigation, the signed-in user's rights, the
// accounting connection and the dialogs. Absent navigation hooks fall back to the shell's router; the
// dialog hooks fall back to the shared dialogs, so tests can answer them without a window.
struct ClientsListContext {
    // A right the user holds ("crm.create_clients", "crm.delete_clients", "company.edit"). Absent: none is
    // granted; the backend decides in any case.
    std::function<bool(const QString&)> hasPermission{};
    // True while an accounting connection exists.
    std::function<bool()> accountingConnected{};

    std::function<void(const QString&)> push{};
    // Pushes a page and calls back once it has closed.
    std::function<void(const QString&, std::function<void()>)> pushThen{};
    std::function<void(const QUrl&)> openUrl{};

    // The delete question for clients without jobs: true to delete.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString title, QString message)> confirmDelete{};
    // The same for a single client; its confirm button archives.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString title, QString message)>
        confirmArchive{};
    // What happens to the jobs of clients that have some: true detaches them, false archives them, none
    // when the dialog closed without a choice. An empty title keeps the dialog's own.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QStringList ids, QString message, QString title)>
        chooseJobsFate{};
    std::function<QCoro::Task<BulkDeleteOutcome>(QWidget*, QString title, QStringList ids,
                                                 std::function<QCoro::Task<bool>(QString)> deleteOne)>
        runBulkDelete{};
    // The menu's accounting commands and account creation; absent ones do nothing.
    std::function<QCoro::Task<void>(QString clientId)> syncAccountingCustomer{};
    std::function<QCoro::Task<void>(QWidget*, Client client)> linkAccountingCustomer{};
    std::function<void(QWidget*, const Client&)> createAccountFromClient{};
    // Absent: the shared choice between the mail program and the composer.
    std::function<void(QWidget*, const Client&)> emailClient{};

    bool may(const QString& permission) const { return hasPermission && hasPermission(permission); }
    bool hasAccounting() const { return accountingConnected && accountingConnected(); }
    void go(const QString& location) const;
};

}  // namespace hm
