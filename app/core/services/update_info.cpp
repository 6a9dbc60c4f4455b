#include "core/services/update_info.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <stdexcept>

namespace hm {

QString UpdateInfo::fileSizeFormatted() const {
    if (!size) return {};
    return QString::number(double(*size) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

UpdateInfo UpdateInfo::fromGitHubRelease(const QJsonObject& release) {
    const QJsonValue tag = release.value(QStringLiteral("tag_name"));
    if (!tag.isString()) throw std::runtime_error("the release has no tag_name");
    UpdateInfo info;
    info.tagName = tag.toString();
    if (info.tagName.startsWith(u'v')) info.tagName.remove(0, 1);

    std::optional<QString> url;
    for (const QJsonValue& value : release.value(QStringLiteral("assets")).toArray()) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QStringLiteral("name")).toString();
        if (!name.endsWith(u"-Setup.exe")) continue;
        const QJsonValue link = asset.value(QStringLiteral("browser_download_url"));
        url = link.isString() ? std::optional(link.toString()) : std::nullopt;
        const QJsonValue bytes = asset.value(QStringLiteral("size"));
        info.size = bytes.isDouble() ? std::optional(qint64(bytes.toDouble())) : std::nullopt;
        const QString digest = asset.value(QStringLiteral("digest")).toString();
        static const QRegularExpression sha(QStringLiteral("^sha256:([0-9a-fA-F]{64})$"));
        const auto match = sha.match(digest);
        info.sha256 = match.hasMatch() ? std::optional(match.captured(1).toLower().toLatin1()) : std::nullopt;
        if (name.startsWith(u"Hollowmere")) break;
    }
    const QJsonValue notes = release.value(QStringLiteral("body"));
    if (notes.isString()) info.body = notes.toString();
    info.browserDownloadUrl = url.value_or(QString());
    return info;
}

std::pair<QString, int> UpdateInfo::parseReleaseVersion(const QString& tag) {
    QString text = tag;
    if (text.startsWith(u'v')) text.remove(0, 1);
    static const QRegularExpression build(QStringLiteral("-build(\\d+)$"));
    const auto match = build.match(text);
    if (!match.hasMatch()) return {text, 0};
    return {text.left(match.capturedStart()), match.captured(1).toInt()};
}

QString UpdateInfo::safeFileTag(const QString& tag) {
    QString safe;
    for (QChar c : tag.left(64)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'-' || c == u'_';
        safe += plain ? c : QChar(u'_');
    }
    // No hidden files and no ".." name, whatever the tag says.
    while (safe.startsWith(u'.')) safe[0] = u'_';
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

}  // namespace hm
