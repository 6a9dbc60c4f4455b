#include "data/models/pending_attachment.h"

#include <QStringList>

namespace hm {

bool PendingAttachment::isImage() const {
    static const QStringList kImageExtensions{"png", "jpg", "jpeg", "gif", "bmp", "webp", "heic", "heif"};
    return kImageExtensions.contains(fileName.section(QLatin1Char('.'), -1).toLower());
}

}  // namespace hm
