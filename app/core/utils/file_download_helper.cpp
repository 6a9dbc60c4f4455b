#include "core/utils/file_download_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace hm {
namespace {

FileDownloadHelper::ShareSheet& shareSheet() {
    static FileDownloadHelper::ShareSheet installed;
    return installed;
}

}  // namespace

void FileDownloadHelper::setShareSheet(ShareSheet installed) {
    shareSheet() = std::move(installed);
}

QString FileDownloadHelper::safeFileName(const QString& fileName) {
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString cleaned;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char(':')) continue;
        cleaned += c;
    }
    cleaned.remove(QStringLiteral(".."));
    cleaned = cleaned.trimmed();
    while (cleaned.startsWith(QLatin1Char('.'))) cleaned.remove(0, 1);
    return cleaned.isEmpty() ? QStringLiteral("download") : cleaned;
}

QCoro::Task<QString> FileDownloadHelper::deliverBytes(const QByteArray& bytes, const QString& fileName,
                                                      const std::optional<QString>& shareText) {
    const QString folder = QDir(QDir::tempPath()).canonicalPath();
    const QString path = QDir(folder).filePath(safeFileName(fileName));
    const QFileInfo target(path);
    if (QFileInfo(target.absolutePath()).canonicalFilePath() != folder) {
        throw std::runtime_error("The file name does not stay in the temporary folder.");
    }
    // A link left at that name could point anywhere; replace the link, never what it points to.
    if (target.isSymLink()) QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error(("Could not write " + path + ": " + file.errorString()).toStdString());
    }
    file.close();
    if (!shareSheet()) throw std::runtime_error("Sharing files is not available on this system.");
    co_await shareSheet()(path, shareText);
    co_return path;
}

}  // namespace hm
