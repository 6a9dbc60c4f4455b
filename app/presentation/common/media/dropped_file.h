#pragma once

#include <QByteArray>
#include <QString>

namespace hm {

// One accepted file of a drop: the name to upload it under (never the local path) and its content.
struct DroppedFile {
    QString name;
    QByteArray bytes;

    friend bool operator==(const DroppedFile&, const DroppedFile&) = default;
};

}  // namespace hm
