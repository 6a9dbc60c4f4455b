#pragma once

#include <QWidget>

namespace hm {

namespace state {
class ProviderContainer;
}
class LiveChatOverlay;

// Lays the website live chat over the rest of the application (its child).
class FloatingNewChatButton : public QWidget {
public:
    FloatingNewChatButton(state::ProviderContainer& container, QWidget* child, QWidget* parent = nullptr);

    LiveChatOverlay* overlay() const { return overlay_; }

private:
    LiveChatOverlay* overlay_;
};

}  // namespace hm
