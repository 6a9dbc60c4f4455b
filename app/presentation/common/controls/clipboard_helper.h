#pragma once

#include <QString>
#include <optional>

#include "presentation/common/feedback/snack_bar_helper.h"

class QWidget;

namespace hm {

class ClipboardHelper {
public:
    // Puts the text on the clipboard as plain text and confirms it for 2 s ("Copied to clipboard" unless a
    // message is given) while the context is still there. Failures are swallowed.
    static void copy(QWidget* context, const QString& text, const QString& message = {},
                     std::optional<SnackBarAction> action = {});
};

}  // namespace hm
