#include "presentation/common/share/desktop_share_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "presentation/common/support/ui_text.h"

namespace hm {

std::optional<QString> DesktopSharePrompts::askSavePath(const QString& suggestedPath) {
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), uiText(&AppLocalizations::shareSaveAsTitle, "Save as"), suggestedPath);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

SharePrompts::AfterSave DesktopSharePrompts::askAfterSave(const QString& savedPath) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(uiText(&AppLocalizations::shareFileSavedTitle, "File saved"));
    // The path carries a name that came with data: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QDir::toNativeSeparators(savedPath));
    QPushButton* openFile =
        box.addButton(uiText(&AppLocalizations::openFile, "Open File"), QMessageBox::AcceptRole);
    QPushButton* openFolder =
        box.addButton(uiText(&AppLocalizations::shareOpenFolder, "Open folder"), QMessageBox::ActionRole);
    QPushButton* close = box.addButton(uiText(&AppLocalizations::close, "Close"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    box.exec();
    if (box.clickedButton() == openFile) return AfterSave::openFile;
    if (box.clickedButton() == openFolder) return AfterSave::openFolder;
    return AfterSave::nothing;
}

bool DesktopSharePrompts::askMailDraft(const QString&) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(uiText(&AppLocalizations::shareTextCopiedOfferEmail,
                       "The text was copied to the clipboard. Do you want to write an e-mail with it?"));
    QPushButton* email =
        box.addButton(uiText(&AppLocalizations::sendEmail, "Send email"), QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(uiText(&AppLocalizations::close, "Close"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    box.exec();
    return box.clickedButton() == email;
}

bool DesktopSharePrompts::openLocalPath(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace hm
