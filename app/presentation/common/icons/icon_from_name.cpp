#include "presentation/common/icons/icon_from_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

#include "core/utils/icon_names.h"

namespace hm {
namespace {

// The font ships beside the program as an asset; on Debian the package's copy is used.
QString iconFontFamily() {
    static const QString family = [] {
        const QStringList candidates{
            QCoreApplication::applicationDirPath() +
                QStringLiteral("/data/assets/fonts/MaterialIcons-Regular.ttf"),
            QStringLiteral(
                "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")};
        for (const QString& path : candidates) {
            if (!QFile::exists(path)) continue;
            const int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0) return QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return QString();
    }();
    return family;
}

}  // namespace

QIcon getIconFromName(const std::optional<QString>& name, int size, const QColor& color) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    const QString family = iconFontFamily();
    if (family.isEmpty()) return QIcon(pixmap);
    QFont font(family);
    font.setPixelSize(size);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(IconNames::codepointFor(name))));
    return QIcon(pixmap);
}

}  // namespace hm
