#pragma once

#include "presentation/common/share/share_prompts.h"

namespace hm {

// The share sheet's questions as the system's save dialog and message boxes over the active window.
class DesktopSharePrompts : public SharePrompts {
public:
    std::optional<QString> askSavePath(const QString& suggestedPath) override;
    AfterSave askAfterSave(const QString& savedPath) override;
    bool askMailDraft(const QString& text) override;
    bool openLocalPath(const QString& path) override;
};

}  // namespace hm
