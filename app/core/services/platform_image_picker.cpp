#include "core/services/platform_image_picker.h"

#include <QFile>

namespace hm {

QString PlatformFile::name() const {
    const qsizetype slash = path.lastIndexOf(u'\\');
    return slash < 0 ? path : path.mid(slash + 1);
}

QByteArray PlatformFile::readBytes() const {
    if (bytes) return *bytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path + ": " + file.errorString()).toStdString());
    return file.readAll();
}

}  // namespace hm
