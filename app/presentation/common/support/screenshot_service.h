#pragma once

#include <QPointer>
#include <optional>

#include "data/models/pending_attachment.h"

class QWidget;

namespace hm {

// A picture of what the user sees, for a support ticket: the application content rendered to PNG at
// twice its logical size, kept in a one-place slot until the create-ticket screen takes it.
class ScreenshotService {
public:
    // The support side panel's shell sets it to the widget that encloses the whole application content.
    static QPointer<QWidget>& boundaryKey();

    // None (and the slot unchanged) when the boundary is not placed or nothing could be rendered.
    static std::optional<PendingAttachment> capture();

    static const std::optional<PendingAttachment>& pendingScreenshot();
    static std::optional<PendingAttachment> takePendingScreenshot();
    static void clearForTesting();
};

}  // namespace hm
