#include "presentation/features/messages/floating_new_chat_button.h"

#include <QVBoxLayout>

#include "presentation/features/messages/live_chat_overlay.h"

namespace hm {

FloatingNewChatButton::FloatingNewChatButton(state::ProviderContainer& container, QWidget* child,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("floatingNewChatButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
    overlay_ = new LiveChatOverlay(container, this);
}

}  // namespace hm
