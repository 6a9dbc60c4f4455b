#pragma once

#include <QString>
#include <optional>

namespace hm {

// What the desktop share sheet asks the user and hands to other programs; the real one shows dialogs,
// tests put in a scripted one.
class SharePrompts {
public:
    enum class AfterSave { nothing, openFile, openFolder };

    virtual ~SharePrompts() = default;
    // The save-as dialog, starting at `suggestedPath`; none when the user cancels.
    virtual std::optional<QString> askSavePath(const QString& suggestedPath) = 0;
    // The offer after saving: open the file, open its folder, or neither.
    virtual AfterSave askAfterSave(const QString& savedPath) = 0;
    // The offer after copying a text: write an e-mail with it.
    virtual bool askMailDraft(const QString& text) = 0;
    // Opens a local file or folder with the desktop's program for it.
    virtual bool openLocalPath(const QString& path) = 0;
};

}  // namespace hm
