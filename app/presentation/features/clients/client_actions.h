#pragma once

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/models/crm/client.h"

class QMenu;
class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct ClientsListContext;

// What can be done to one client from the list: the same menu behind a card's or a row's "more" button
// and a secondary click on either.
class ClientActions : public std::enable_shared_from_this<ClientActions> {
public:
    ClientActions(state::ProviderContainer& container, std::shared_ptr<const ClientsListContext> context,
                  Client client, std::function<void()> view);

    // The entries' values in menu order, "-" for a divider.
    static QStringList menuValues(const Client& client, bool accountingConnected, bool mayDelete);
    // Fills the menu; the chosen entry runs on `view` while that view still exists.
    void buildMenuItems(QMenu* menu, QWidget* view) const;
    void showContextMenu(QWidget* view, const QPoint& globalPosition) const;
    QCoro::Task<> handleMenuAction(QString value, QWidget* view) const;

private:
    QCoro::Task<> confirmDelete(QWidget* view) const;
    QCoro::Task<> syncToAccounting(QWidget* view, QString successText) const;
    QCoro::Task<> linkToAccounting(QWidget* view) const;

    state::ProviderContainer& container_;
    std::shared_ptr<const ClientsListContext> context_;
    Client client_;
    std::function<void()> view_;
};

}  // namespace hm
