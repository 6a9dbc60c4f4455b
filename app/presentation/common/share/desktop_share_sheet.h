#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace hm {

class SharePrompts;

// The desktop's share sheet. A file (an export, a PDF) is offered for saving where the user chooses, the
// folder is remembered for next time, and then the file or its folder can be opened. A text goes to the
// clipboard, with the offer of an e-mail draft holding it.
class DesktopShareSheet {
public:
    // The preferences key of the last folder a shared file was saved to.
    static constexpr const char* kSaveFolderKey = "share_save_folder";

    explicit DesktopShareSheet(std::shared_ptr<SharePrompts> prompts);

    // Puts a sheet over the given prompts behind FileDownloadHelper::deliverBytes.
    static void install(std::shared_ptr<SharePrompts> prompts);

    // Saves a copy of the file at `path`; the path saved to, or none when the user cancelled. A copy that
    // cannot be written throws with the reason, so the caller shows it.
    QCoro::Task<std::optional<QString>> shareFile(QString path, std::optional<QString> text = std::nullopt);
    // Copies the text to the clipboard and offers an e-mail draft with it (and the subject).
    QCoro::Task<> shareText(QString text, std::optional<QString> subject = std::nullopt);

    // Where the save dialog starts for a file of that name: the remembered folder, else the downloads folder.
    QString suggestedPath(const QString& fileName) const;

private:
    std::shared_ptr<SharePrompts> prompts_;
};

}  // namespace hm
