#pragma once

#include <QPushButton>
#include <functional>

namespace hm {

// A text button that gives a light haptic tap before it runs its callback.
class HapticTextButton : public QPushButton {
public:
    HapticTextButton(std::function<void()> onPressed, const QString& label, QWidget* parent = nullptr);
};

}  // namespace hm
