#include "presentation/common/icons/icon_from_name.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include "core/utils/icon_names.h"

namespace hm {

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

QIcon glyphIcon(char16_t codepoint, int size, const QColor& color) {
    return QIcon(glyphPixmap(codepoint, size, color));
}

QPixmap glyphPixmap(char16_t codepoint, int size, const QColor& color) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    const QString family = iconFontFamily();
    if (family.isEmpty()) return pixmap;
    QFont font(family);
    font.setPixelSize(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(codepoint)));
    return pixmap;
}

QIcon getIconFromName(const std::optional<QString>& name, int size, const QColor& color) {
    return glyphIcon(IconNames::codepointFor(name), size, color);
}

}  // namespace hm
