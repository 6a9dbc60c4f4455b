#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace hm {

// Whose picture is being set; each kind keeps its pictures in its own storage folder and has its presets.
enum class AvatarEntityKind { client, account, supplier };

// A white icon-font glyph on a coloured disc.
struct AvatarPreset {
    QColor color;
    char16_t icon;
};

QString avatarStorageFolder(AvatarEntityKind kind);
const QList<AvatarPreset>& avatarPresets(AvatarEntityKind kind);
// The preset drawn as a 256 x 256 PNG: the disc filling the square, transparent corners, the glyph centred.
QByteArray renderAvatarPreset(const AvatarPreset& preset);

// The stored file's name and type for uploaded picture bytes: the record's name with everything but ASCII
// letters and digits as "_", lower-cased, then "_<tag>_<milliseconds>", with the extension and content type
// of the picture the bytes really are.
struct AvatarUploadName {
    QString fileName;
    QByteArray contentType;
};
AvatarUploadName avatarUploadName(const QString& entityName, const QString& tag, qint64 epochMs,
                                  const QByteArray& bytes);

}  // namespace hm
