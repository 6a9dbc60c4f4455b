#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "core/services/platform_image_picker.h"

namespace hm {

class StorageService;

// A payment method is a check method when its name holds "check" or "cheque" in any letter case.
bool isCheckMethodName(const QString& methodName);

// The stored name of a check photo: "check_", the milliseconds since 1970 (UTC), "." and the picked file's
// extension in lower case ("jpg" when its name has none).
QString checkPhotoFileName(const QString& pickedName, qint64 nowMs);
// "image/png" for a png, "image/jpeg" for anything else.
QByteArray checkPhotoContentType(const QString& pickedName);

// Stores the photo in the backend's "check_photos" folder; the stored path. A failed upload throws.
QCoro::Task<QString> uploadCheckPhoto(StorageService& storage, PlatformFile photo, qint64 nowMs);

}  // namespace hm
