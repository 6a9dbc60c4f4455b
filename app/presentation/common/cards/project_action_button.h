#pragma once

#include <QPushButton>
#include <functional>

namespace hm {

// The compact labelled button of a job page card's header (such as "Schedule", or the stage strip's "Move").
// A display-only button takes no clicks itself, so the control around it (a menu button that uses it as
// its face) receives them; it still looks enabled.
class ProjectActionButton : public QPushButton {
public:
    ProjectActionButton(char16_t icon, const QString& label, std::function<void()> onPressed,
                        bool displayOnly = false, QWidget* parent = nullptr);

    bool isDisplayOnly() const { return displayOnly_; }

private:
    bool displayOnly_;
};

}  // namespace hm
