#pragma once

#include <QFrame>
#include <functional>

#include "data/models/user_type.h"

class QLabel;

namespace hm {

// One account type to choose: icon tile, label, a check circle, who it is for and, when expanded, what it
// gets. Pressing it (mouse, space or enter) reports its type.
class UserTypeCard : public QFrame {
    Q_OBJECT
public:
    UserTypeCard(UserType type, std::function<void(UserType)> onTap, QWidget* parent = nullptr);

    UserType type() const { return type_; }
    void setSelected(bool selected);
    void setExpanded(bool expanded);
    bool isSelected() const { return selected_; }
    bool isExpanded() const { return expanded_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restyle();

    UserType type_;
    std::function<void(UserType)> onTap_;
    bool selected_ = false;
    bool expanded_ = false;
    QLabel* tile_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* mark_ = nullptr;
    QWidget* benefits_ = nullptr;
};

}  // namespace hm
