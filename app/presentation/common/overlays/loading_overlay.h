#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace hm {

// Covers the window with a modal loader while a short operation runs. Nothing shows when the operation
// ends within 400 ms; the cover removes itself after `timeoutMs` in any case. The returned close function
// may be called any number of times.
std::function<void()> showLoadingOverlay(QWidget* context, const QString& message = {}, int timeoutMs = 5000);

}  // namespace hm
