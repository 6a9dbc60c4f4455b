#include "presentation/common/table/table_cell_painter.h"

#include <QCache>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/network_image_cache.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

constexpr int kPartGap = 8;

struct CellFont {
    QFont font;
    QFontMetrics metrics;
};

// One font per size and weight, with its metrics; the family follows the theme.
const CellFont& cellFont(int pixels, int weight) {
    static QHash<int, CellFont*> fonts;
    const int key = pixels * 1000 + weight;
    if (CellFont* known = fonts.value(key)) return *known;
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    auto* made = new CellFont{font, QFontMetrics(font)};
    fonts.insert(key, made);
    return *made;
}

QHash<QString, int>& measuredWidths() {
    static QHash<QString, int> widths;
    return widths;
}

int textWidth(const QString& text, int pixels, int weight) {
    QHash<QString, int>& widths = measuredWidths();
    // Long lists repeat the same labels (types, tags, statuses); names vary, so the table stays bounded.
    if (widths.size() > 20000) widths.clear();
    const QString key = QString::number(pixels * 1000 + weight) + QLatin1Char('|') + text;
    const auto known = widths.constFind(key);
    if (known != widths.cend()) return *known;
    const int width = cellFont(pixels, weight).metrics.horizontalAdvance(text);
    widths.insert(key, width);
    return width;
}

QCache<QString, QImage>& scaledPictures() {
    static QCache<QString, QImage> pictures(400);
    return pictures;
}

QImage avatarPicture(const QString& url, int side) {
    if (url.isEmpty()) return {};
    const QString key = QString::number(side) + QLatin1Char('|') + url;
    if (const QImage* known = scaledPictures().object(key)) return *known;
    const QImage picture = NetworkImageCache::instance().cached(url);
    if (picture.isNull()) return {};
    const QImage scaled =
        picture.scaled(QSize(side, side), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    scaledPictures().insert(key, new QImage(scaled));
    return scaled;
}

int pillHeight(const TableCellPill& pill) {
    const int text = cellFont(pill.fontPixels, pill.weight).metrics.height();
    return std::max(text, pill.icon ? pill.iconPixels : 0) + 2 * pill.verticalPadding +
           (pill.border.isValid() ? 2 : 0);
}

void paintPill(QPainter& p, const QRect& box, const TableCellPill& pill) {
    p.setPen(pill.border.isValid() ? QPen(pill.border, 1) : Qt::NoPen);
    p.setBrush(pill.background);
    const QRectF shape = pill.border.isValid() ? QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(box);
    p.drawRoundedRect(shape, pill.radius, pill.radius);
    int x = box.left() + pill.horizontalPadding + (pill.border.isValid() ? 1 : 0);
    if (pill.icon) {
        const QPixmap icon = glyphPixmap(pill.icon, pill.iconPixels, pill.foreground);
        p.drawPixmap(x, box.center().y() - pill.iconPixels / 2 + 1, icon);
        x += pill.iconPixels + pill.gap;
    }
    const CellFont& font = cellFont(pill.fontPixels, pill.weight);
    p.setFont(font.font);
    p.setPen(pill.foreground);
    p.drawText(QRect(x, box.top(), box.right() - x, box.height()),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, pill.label);
}

}  // namespace

int TableCellPainter::pillWidth(const TableCellPill& pill) {
    int width = 2 * pill.horizontalPadding + textWidth(pill.label, pill.fontPixels, pill.weight);
    if (pill.icon) width += pill.iconPixels + pill.gap;
    if (pill.border.isValid()) width += 2;
    return width;
}

void TableCellPainter::paint(QPainter& p, const QRect& area, const TableCellParts& parts) {
    if (area.width() <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area, Qt::IntersectClip);
    const int middle = area.center().y();
    int x = area.left();
    const int right = area.right() + 1;

    if (parts.avatar) {
        const int side = qRound(2 * parts.avatarRadius);
        const QRectF circle(x, middle - parts.avatarRadius, side, side);
        UserAvatar::paintCircle(p, circle, parts.avatarName, avatarPicture(parts.avatarUrl, side),
                                UserAvatar::colorsFor(parts.avatarName));
        x += side + kPartGap;
    }

    // Pills and the trailing glyph keep their room; the text gives way and is elided.
    QList<int> pillWidths;
    int tail = 0;
    for (const TableCellPill& pill : parts.pills) {
        pillWidths << pillWidth(pill);
        tail += pillWidths.last() + (tail > 0 || !parts.text.isEmpty() ? kPartGap : 0);
    }
    if (parts.trailingGlyph) tail += parts.trailingPixels + kPartGap;

    if (!parts.text.isEmpty()) {
        const CellFont& font = cellFont(parts.textPixels, parts.textWeight);
        const int wanted = textWidth(parts.text, parts.textPixels, parts.textWeight);
        const int room = std::max(0, std::min(wanted, right - x - tail));
        p.setFont(font.font);
        p.setPen(parts.textColor.isValid() ? parts.textColor : AppTheme::current().scheme.onSurface);
        const QString shown =
            room < wanted ? font.metrics.elidedText(parts.text, Qt::ElideRight, room) : parts.text;
        p.drawText(QRect(x, area.top(), room, area.height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
        x += room;
    }

    for (qsizetype i = 0; i < parts.pills.size(); ++i) {
        if (x > area.left()) x += kPartGap;
        const TableCellPill& pill = parts.pills[i];
        const int height = pillHeight(pill);
        const int width = pillWidths[i];
        if (x + width > right) {
            // What does not fit is counted rather than cut in half.
            if (x < right) {
                p.setFont(cellFont(12, QFont::Medium).font);
                p.setPen(AppTheme::current().scheme.onSurfaceVariant);
                p.drawText(QRect(x, area.top(), right - x, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
                           QStringLiteral("+%1").arg(parts.pills.size() - i));
            }
            x = right;
            break;
        }
        paintPill(p, QRect(x, middle - height / 2, width, height), pill);
        x += width;
    }

    if (parts.trailingGlyph && x + kPartGap + parts.trailingPixels <= right) {
        x += kPartGap;
        p.drawPixmap(x, middle - parts.trailingPixels / 2,
                     glyphPixmap(parts.trailingGlyph, parts.trailingPixels, parts.trailingColor));
    }
    p.restore();
}

TableCellPill TableCellPainter::badgePill(const StatusBadgeOptions& options) {
    const BadgeColors colors = StatusBadge::resolve(options, AppTheme::current());
    const BadgeMetrics metrics = badgeMetrics(options.size);
    TableCellPill pill;
    pill.label = options.uppercase ? options.label.toUpper() : options.label;
    pill.background = colors.background;
    pill.foreground = colors.foreground;
    pill.border = options.border;
    pill.icon = options.icon;
    pill.fontPixels = metrics.font;
    pill.weight = QFont::Bold;
    pill.horizontalPadding = metrics.hPad;
    pill.verticalPadding = metrics.vPad;
    pill.iconPixels = metrics.icon;
    pill.gap = metrics.gap;
    pill.radius = scaledRadius(nullptr, 4);
    return pill;
}

TableCellPill TableCellPainter::tagPill(const QString& label, const QColor& color) {
    TableCellPill pill;
    pill.label = label;
    pill.foreground = color;
    pill.background = AppColors::withAlpha(color, 0.15);
    pill.border = AppColors::withAlpha(color, 0.3);
    pill.fontPixels = 12;
    pill.weight = QFont::Medium;
    pill.horizontalPadding = 8;
    pill.verticalPadding = 1;
    pill.radius = scaledRadius(nullptr, 8);
    return pill;
}

void TableCellPainter::clearCaches() {
    measuredWidths().clear();
    scaledPictures().clear();
}

}  // namespace hm
