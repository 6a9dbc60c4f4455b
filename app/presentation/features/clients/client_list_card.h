#pragma once

#include <QFrame>
#include <QTimer>
#include <functional>
#include <memory>

#include "data/models/crm/client.h"

class QCheckBox;
class QToolButton;

namespace hm {

class ClientActions;

struct ClientListCardOptions {
    Client client{};
    QString search{};  // as typed; its first match in the name, account, e-mail and phone is marked
    bool selected = false;
    bool selectionMode = false;
    bool accountingConnected = false;
    std::function<void()> onTap{};
    std::function<void()> onLongPress{};
    std::shared_ptr<const ClientActions> actions{};
};

// One client in the cards view: name and badges, account, e-mail, phone, kind and job pills, tags, and
// the client's action menu.
class ClientListCard : public QFrame {
    Q_OBJECT
public:
    explicit ClientListCard(ClientListCardOptions options, QWidget* parent = nullptr);

    const Client& client() const { return options_.client; }
    QToolButton* moreButton() const { return more_; }
    QCheckBox* checkBox() const { return check_; }

    // The compact accounting sync badge, shown while a connection exists for a client that has a sync
    // status or an accounting customer; null otherwise. The table's name cell shows the same.
    static QWidget* syncBadgeFor(const Client& client, bool accountingConnected, QWidget* parent);

    static constexpr int kLongPressMs = 500;
    static constexpr int kStaleActivityDays = 31;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* buildPills();

    ClientListCardOptions options_;
    QToolButton* more_ = nullptr;
    QCheckBox* check_ = nullptr;
    QTimer longPress_;
    bool longPressed_ = false;
};

}  // namespace hm
