#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "data/models/user_type.h"

class QBoxLayout;

namespace hm {

class UserTypeCard;

// The three account types as cards: side by side, each with its list, from 720 wide; below that one under
// the other, and only the selected card shows its list.
class UserTypeSelector : public QWidget {
    Q_OBJECT
public:
    UserTypeSelector(UserType selected, std::function<void(UserType)> onChanged, QWidget* parent = nullptr);

    void setSelected(UserType type);
    const std::vector<UserTypeCard*>& cards() const { return cards_; }
    bool isWide() const { return wide_; }

    static constexpr int kWideFrom = 720;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout(bool wide);

    std::function<void(UserType)> onChanged_;
    std::vector<UserTypeCard*> cards_;
    QBoxLayout* layout_ = nullptr;
    UserType selected_;
    bool wide_ = false;
};

}  // namespace hm
