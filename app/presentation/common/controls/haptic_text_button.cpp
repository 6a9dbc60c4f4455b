#include "presentation/common/controls/haptic_text_button.h"

#include "core/services/firebase_service.h"
#include "presentation/common/controls/clipboard_helper.h"

namespace hm {

HapticTextButton::HapticTextButton(std::function<void()> onPressed, const QString& label, QWidget* parent)
    : QPushButton(label, parent) {
    setProperty("hmVariant", QStringLiteral("text"));
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        HapticService::lightImpact();
        if (onPressed) onPressed();
    });
}

}  // namespace hm
