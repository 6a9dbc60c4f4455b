#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace hm {

// A release of the desktop program on the release feed, with its Windows installer.
struct UpdateInfo {
    QString tagName;             // without one leading "v"
    QString browserDownloadUrl;  // empty when the release has no installer
    std::optional<QString> body;
    std::optional<qint64> size;
    // The installer's SHA-256 as lower-case hex, from the asset's "digest" ("sha256:<hex>"). Without it
    // an installer is never downloaded: nothing unverified may run.
    std::optional<QByteArray> sha256;

    // "50.0 MB"; empty when the size is unknown.
    QString fileSizeFormatted() const;

    // Throws std::runtime_error when "tag_name" is not text.
    static UpdateInfo fromGitHubRelease(const QJsonObject& release);
    // "2.3.1-build45" -> ("2.3.1", 45); without a build suffix the build number is 0.
    static std::pair<QString, int> parseReleaseVersion(const QString& tag);
    // The tag as it may appear in a file name: letters, digits, ".", "-" and "_" only.
    static QString safeFileTag(const QString& tag);

    bool operator==(const UpdateInfo&) const = default;
};

struct NoUpdateAvailable {
    bool operator==(const NoUpdateAvailable&) const = default;
};
struct UpdateAvailable {
    UpdateInfo info;
    bool operator==(const UpdateAvailable&) const = default;
};
struct UpdateCheckError {
    QString message;
    bool operator==(const UpdateCheckError&) const = default;
};
using UpdateCheckResult = std::variant<NoUpdateAvailable, UpdateAvailable, UpdateCheckError>;

}  // namespace hm
