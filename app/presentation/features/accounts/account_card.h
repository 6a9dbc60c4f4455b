#pragma once

#include <QFrame>
#include <functional>

#include "data/models/crm/account.h"

class QToolButton;

namespace hm {

// One account of the list's card grid: avatar (or the selection box), name with its type and inactive tags,
// e-mail, city and client count, and the account menu.
class AccountCard : public QFrame {
public:
    struct Actions {
        std::function<void()> onTap;
        std::function<void()> onLongPress;
        std::function<void(const QString&)> onMenu;  // "view", "edit" or "delete"
    };
    AccountCard(const Account& account, bool selected, bool selectionMode, Actions actions,
                QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menuButton_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Actions actions_;
    bool selectionMode_;
    QToolButton* menuButton_;
    qint64 pressedAt_ = 0;
};

}  // namespace hm
