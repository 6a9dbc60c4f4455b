#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

// Hands a generated file (CSV export, PDF, XML schedule, import report, accounting file) to the user: writes
// it to the temporary folder and opens the system share sheet with it. Failures reach the caller, which shows
// them.
class FileDownloadHelper {
public:
    // The platform's share sheet: the written file's path and the optional accompanying text.
    using ShareSheet = std::function<QCoro::Task<>(const QString& path, const std::optional<QString>& text)>;
    static void setShareSheet(ShareSheet shareSheet);

    // The file name often comes from data (a client's or document's name), so only its last component is
    // kept and a name that would still leave the temporary folder is refused.
    static QCoro::Task<QString> deliverBytes(const QByteArray& bytes, const QString& fileName,
                                             const std::optional<QString>& shareText = std::nullopt);

    // The name reduced to one safe file name: no folder parts, no "..", no control characters.
    static QString safeFileName(const QString& fileName);
};

}  // namespace hm
