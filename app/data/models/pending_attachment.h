#pragma once

#include <QByteArray>
#include <QString>

namespace hm {

// A file the user picked or dropped for a support ticket but has not sent yet.
struct PendingAttachment {
    QString fileName;
    QByteArray bytes;

    // By the text after the last dot, in any case: png, jpg, jpeg, gif, bmp, webp, heic, heif.
    bool isImage() const;
};

}  // namespace hm
