#include "presentation/common/share/desktop_share_sheet.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

#include "core/storage/preferences.h"
#include "core/utils/contact_links.h"
#include "core/utils/file_download_helper.h"
#include "presentation/common/share/share_prompts.h"

namespace hm {
namespace {

// The preferences store may be unreadable; the sheet then simply remembers nothing.
std::shared_ptr<Preferences> shareSheetPreferences() {
    try {
        return Preferences::instance();
    } catch (...) {
        return nullptr;
    }
}

void copySharedFile(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Could not read " + from + ": " + source.errorString()).toStdString());
    // Written beside the target and renamed at the end: a failure never leaves half a file under the name.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Could not write " + to + ": " + target.errorString()).toStdString());
    const QByteArray bytes = source.readAll();
    if (target.write(bytes) != bytes.size() || !target.commit())
        throw std::runtime_error(("Could not write " + to + ": " + target.errorString()).toStdString());
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::shared_ptr<SharePrompts> prompts) : prompts_(std::move(prompts)) {}

void DesktopShareSheet::install(std::shared_ptr<SharePrompts> prompts) {
    auto sheet = std::make_shared<DesktopShareSheet>(std::move(prompts));
    FileDownloadHelper::setShareSheet(
        [sheet](const QString& path, const std::optional<QString>& text) -> QCoro::Task<> {
            co_await sheet->shareFile(path, text);
        });
}

QString DesktopShareSheet::suggestedPath(const QString& fileName) const {
    QString folder;
    if (auto preferences = shareSheetPreferences())
        folder = preferences->value(QString::fromLatin1(kSaveFolderKey)).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(FileDownloadHelper::safeFileName(fileName));
}

QCoro::Task<std::optional<QString>> DesktopShareSheet::shareFile(QString path, std::optional<QString> text) {
    // A desktop save has nowhere to put an accompanying message; the file is what the user keeps.
    Q_UNUSED(text)
    const std::optional<QString> chosen = prompts_->askSavePath(suggestedPath(QFileInfo(path).fileName()));
    if (!chosen || chosen->isEmpty()) co_return std::nullopt;
    const QString target = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo(target) != QFileInfo(path)) copySharedFile(path, target);
    if (auto preferences = shareSheetPreferences()) {
        preferences->setValue(QString::fromLatin1(kSaveFolderKey), QFileInfo(target).absolutePath());
        preferences->sync();
    }
    switch (prompts_->askAfterSave(target)) {
        case SharePrompts::AfterSave::openFile:
            prompts_->openLocalPath(target);
            break;
        case SharePrompts::AfterSave::openFolder:
            prompts_->openLocalPath(QFileInfo(target).absolutePath());
            break;
        case SharePrompts::AfterSave::nothing:
            break;
    }
    co_return target;
}

QCoro::Task<> DesktopShareSheet::shareText(QString text, std::optional<QString> subject) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    if (!prompts_->askMailDraft(text)) co_return;
    co_await contact_links::launchContactUri(QUrl(contact_links::buildMailtoUri(QString(), subject, text)));
}

}  // namespace hm
