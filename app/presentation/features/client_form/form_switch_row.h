#pragma once

#include <QFrame>
#include <functional>

namespace hm {

class ToggleSwitch;

// A switch with its title and an optional subtitle, the whole row tappable; optionally tinted while on.
class FormSwitchRow : public QFrame {
public:
    FormSwitchRow(const QString& title, const QString& subtitle, bool on, std::function<void(bool)> onToggle,
                  bool highlightWhenOn = false, bool compact = false, QWidget* parent = nullptr);
    ToggleSwitch* toggle() const { return toggle_; }
    bool isOn() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();

    ToggleSwitch* toggle_;
    bool highlight_;
};

}  // namespace hm
