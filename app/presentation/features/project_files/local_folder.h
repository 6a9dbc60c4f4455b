#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace hm {

// A file chosen in the project form, held whole in memory until the project has been saved.
struct StagedFile {
    QByteArray bytes;
    QString name;  // the file name with its extension, never a local path

    friend bool operator==(const StagedFile&, const StagedFile&) = default;
};

// A folder the user made in the project form. Its id only links the tree while the form is open; the
// backend gives the folder an id of its own when it is uploaded.
struct LocalFolder {
    QString id;
    QString name;
    std::optional<QString> parentId;
    QList<StagedFile> files;
    QList<LocalFolder> children;

    LocalFolder copyWith(std::optional<QList<LocalFolder>> newChildren,
                         std::optional<QList<StagedFile>> newFiles = std::nullopt) const;

    friend bool operator==(const LocalFolder&, const LocalFolder&) = default;
};

}  // namespace hm
