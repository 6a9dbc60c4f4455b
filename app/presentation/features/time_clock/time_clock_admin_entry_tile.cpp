#include "presentation/features/time_clock/time_clock_admin_entry_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/utils/date_format_context.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/features/time_clock/time_clock_photo_tile.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kTileGreen = QColor::fromRgba(0xFF43A047);
const QColor kTileOrange = QColor::fromRgba(0xFFFF9800);
const QColor kTileRed = QColor::fromRgba(0xFFE53935);
const QColor kTileBlue = QColor::fromRgba(0xFF2196F3);
constexpr char16_t kTileCancelGlyph = 0xe5c9;
constexpr char16_t kTileExpandMoreGlyph = 0xe5cf;
constexpr char16_t kTileCoffeeGlyph = 0xeb44;
constexpr char16_t kTileNotesGlyph = 0xe26c;

QLabel* tileIcon(char16_t glyph, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, size, color));
    return label;
}

QString tileTime(const DateTime& instant, const TimeClockAdminEntryTile::Look& look) {
    return date_text::withSkeleton(time_clock_office_rules::wallClockOf(instant, look.companyZone),
                                   look.localeTag, look.hourSkeleton);
}

}  // namespace

QString TimeClockAdminEntryTile::secondLine(const TimeEntry& entry) {
    const AppLocalizations& t = uiTexts();
    QStringList parts;
    const qint64 breaks = entry.breakMinutes.value_or(0);
    const qint64 worked = entry.totalMinutes.value_or(0);
    if (breaks > 0) parts << QString::number(breaks) + QStringLiteral("min");
    if (worked > 0)
        parts << t.workedTime() + QStringLiteral(": ") + time_clock_rules::hoursMinutesText(worked);
    else if (entry.checkOutAt && worked == 0 && breaks > 0)
        parts << t.breakAteTheShift();
    return parts.join(QStringLiteral("  "));
}

TimeClockAdminEntryTile::TimeClockAdminEntryTile(const TimeEntry& entry, const Look& look, bool expanded,
                                                 std::function<void()> onToggle, std::function<void()> onEdit,
                                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("admin-entry-") + entry.id);
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QPushButton(this);
    row->setObjectName(QStringLiteral("admin-entry-row-") + entry.id);
    stylePlainButton(row, QStringLiteral("QPushButton { min-height: 52px; }"));
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(52);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 6, 12, 6);
    auto* dot = new QLabel(row);
    dot->setFixedSize(8, 8);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                           .arg((entry.checkOutAt ? kTileGreen : kTileOrange).name()));
    line->addWidget(dot);
    auto* main = new QVBoxLayout;
    main->setSpacing(2);
    auto* times = new QHBoxLayout;
    times->setSpacing(4);
    times->addWidget(tileIcon(Glyph::login, 14, kTileGreen, row));
    auto* in = new QLabel(tileTime(entry.checkInAt, look), row);
    styleLabel(in, TextRole::bodyMedium, {}, QFont::DemiBold);
    times->addWidget(in);
    times->addSpacing(8);
    times->addWidget(tileIcon(Glyph::logout, 14, entry.checkOutAt ? kTileRed : colors[u"muted"], row));
    auto* out = new QLabel(entry.checkOutAt ? tileTime(*entry.checkOutAt, look) : QStringLiteral("—"), row);
    styleLabel(out, TextRole::bodyMedium, entry.checkOutAt ? QColor() : colors[u"muted"],
               entry.checkOutAt ? QFont::DemiBold : QFont::Normal);
    times->addWidget(out);
    times->addStretch(1);
    main->addLayout(times);
    const QString second = secondLine(entry);
    if (!second.isEmpty()) {
        auto* figures = new QLabel(second, row);
        figures->setObjectName(QStringLiteral("admin-entry-figures"));
        const bool warning =
            entry.checkOutAt && entry.totalMinutes.value_or(0) == 0 && entry.breakMinutes.value_or(0) > 0;
        styleLabel(figures, TextRole::bodySmall, warning ? kTileRed : colors[u"muted"]);
        main->addWidget(figures);
    }
    line->addLayout(main, 1);
    if (entry.checkInPhotoUrl || entry.checkOutPhotoUrl)
        line->addWidget(tileIcon(Glyph::cameraAlt, 16, colors[u"muted"], row));
    if (entry.checkInLatitude) line->addWidget(tileIcon(Glyph::locationOn, 16, colors[u"muted"], row));
    if (entry.needsReview) {
        const QColor reviewColor = entry.reviewStatus == QStringLiteral("approved")   ? kTileGreen
                                   : entry.reviewStatus == QStringLiteral("rejected") ? kTileRed
                                                                                      : kTileOrange;
        line->addWidget(tileIcon(Glyph::pendingActions, 16, reviewColor, row));
    }
    line->addWidget(tileIcon(expanded ? Glyph::expandLess : kTileExpandMoreGlyph, 20, colors[u"muted"], row));
    connect(row, &QPushButton::clicked, this, [onToggle = std::move(onToggle)] {
        if (onToggle) onToggle();
    });
    column->addWidget(row);
    if (expanded) column->addWidget(details(entry, look, std::move(onEdit)));
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1; margin-left: 32px;").arg(colors[u"line"].name()));
    column->addWidget(divider);
    (void)t;
}

QWidget* TimeClockAdminEntryTile::details(const TimeEntry& entry, const Look& look,
                                          std::function<void()> onEdit) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* block = new QFrame(this);
    block->setObjectName(QStringLiteral("adminEntryDetails"));
    block->setStyleSheet(
        QStringLiteral("#adminEntryDetails { background: %1; }").arg(colors[u"surface-2"].name()));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    struct Punch {
        QColor color;
        char16_t glyph;
        QString label;
        DateTime time;
    };
    QList<Punch> punches{{kTileGreen, Glyph::login, t.checkInAt(), entry.checkInAt}};
    if (entry.breakStartAt)
        punches.append({kTileOrange, Glyph::restaurant, t.breakTime(), *entry.breakStartAt});
    if (entry.breakEndAt)
        punches.append(
            {kTileBlue, kTileCoffeeGlyph, t.breakTime() + QStringLiteral(" →"), *entry.breakEndAt});
    if (entry.checkOutAt) punches.append({kTileRed, Glyph::logout, t.checkOutAt(), *entry.checkOutAt});
    auto* timeline = new QHBoxLayout;
    for (const Punch& punch : punches) {
        auto* item = new QHBoxLayout;
        auto* circle = tileIcon(punch.glyph, 14, punch.color, block);
        circle->setFixedSize(28, 28);
        circle->setAlignment(Qt::AlignCenter);
        QColor tint = punch.color;
        tint.setAlphaF(0.15);
        circle->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 14px;").arg(tint.name(QColor::HexArgb)));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* caption = new QLabel(punch.label, block);
        styleLabel(caption, TextRole::labelSmall, colors[u"muted"]);
        auto* value = new QLabel(tileTime(punch.time, look), block);
        styleLabel(value, TextRole::labelMedium, punch.color, QFont::DemiBold);
        texts->addWidget(caption);
        texts->addWidget(value);
        item->addWidget(circle);
        item->addLayout(texts, 1);
        timeline->addLayout(item, 1);
    }
    column->addLayout(timeline);

    if (entry.checkInPhotoUrl || entry.checkOutPhotoUrl) {
        auto* heading = new QLabel(
            QStringLiteral("📷  ") + t.checkInPhoto() + QStringLiteral(" / ") + t.checkOutPhoto(), block);
        styleLabel(heading, TextRole::labelLarge, {}, QFont::DemiBold);
        column->addWidget(heading);
        auto* photos = new QHBoxLayout;
        const int width = look.phone ? 160 : 240;
        const int height = look.phone ? 120 : 180;
        if (entry.checkInPhotoUrl)
            photos->addWidget(new TimeClockPhotoTile(t.checkInPhoto(), *entry.checkInPhotoUrl, kTileGreen,
                                                     width, height, block));
        if (entry.checkOutPhotoUrl)
            photos->addWidget(new TimeClockPhotoTile(t.checkOutPhoto(), *entry.checkOutPhotoUrl, kTileRed,
                                                     width, height, block));
        photos->addStretch(1);
        column->addLayout(photos);
    }

    if (!entry.checkInLatitude || !entry.checkInLongitude) {
        auto* none = new QHBoxLayout;
        none->addWidget(tileIcon(Glyph::locationOff, 16, colors[u"muted"], block));
        auto* text = new QLabel(t.noLocationAvailable(), block);
        styleLabel(text, TextRole::bodySmall, colors[u"muted"]);
        none->addWidget(text, 1);
        column->addLayout(none);
    } else {
        auto* heading = new QLabel(QStringLiteral("📍  ") + t.viewOnMap(), block);
        styleLabel(heading, TextRole::labelLarge, {}, QFont::DemiBold);
        column->addWidget(heading);
        UniversalMapOptions options;
        options.latitude = *entry.checkInLatitude;
        options.longitude = *entry.checkInLongitude;
        options.zoom = 15;
        options.interactive = false;
        const auto marker = [&entry](const char* suffix, double latitude, double longitude,
                                     const QString& label, const QColor& color) {
            MapMarkerData data;
            data.id = entry.id + QLatin1String(suffix);
            data.latitude = latitude;
            data.longitude = longitude;
            data.label = label;
            data.color = color;
            return data;
        };
        options.markers.append(
            marker("_in", *entry.checkInLatitude, *entry.checkInLongitude, t.checkInAt(), kTileGreen));
        if (entry.checkOutLatitude && entry.checkOutLongitude)
            options.markers.append(
                marker("_out", *entry.checkOutLatitude, *entry.checkOutLongitude, t.checkOutAt(), kTileRed));
        auto* map = new UniversalMap(options, block);
        map->setObjectName(QStringLiteral("adminEntryMap"));
        map->setFixedHeight(200);
        map->setMaximumWidth(640);
        column->addWidget(map);
        const auto address = [&](char16_t glyph, const QColor& color, const std::optional<QString>& text) {
            if (!text) return;
            auto* row = new QHBoxLayout;
            row->addWidget(tileIcon(glyph, 14, color, block));
            auto* label = new QLabel(*text, block);
            label->setTextFormat(Qt::PlainText);
            styleLabel(label, TextRole::bodySmall, colors[u"muted"]);
            row->addWidget(label, 1);
            column->addLayout(row);
        };
        address(Glyph::login, kTileGreen, entry.checkInAddress);
        address(Glyph::logout, kTileRed, entry.checkOutAddress);
    }
    if (entry.notes && !entry.notes->isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(tileIcon(kTileNotesGlyph, 16, colors[u"muted"], block), 0, Qt::AlignTop);
        auto* notes = new QLabel(*entry.notes, block);
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        styleLabel(notes, TextRole::bodySmall, colors[u"muted"]);
        row->addWidget(notes, 1);
        column->addLayout(row);
    }
    if (entry.needsReview) {
        QColor color = kTileRed;
        char16_t glyph = kTileCancelGlyph;
        QString text = QStringLiteral("Rejected");
        if (entry.reviewStatus == QStringLiteral("pending"))
            color = kTileOrange, glyph = Glyph::pendingActions, text = QStringLiteral("Pending Review");
        else if (entry.reviewStatus == QStringLiteral("approved"))
            color = kTileGreen, glyph = Glyph::checkCircle, text = QStringLiteral("Approved");
        auto* row = new QHBoxLayout;
        auto* chip = new QPushButton(glyphIcon(glyph, 14, color), text, block);
        chip->setObjectName(QStringLiteral("adminReviewChip"));
        QColor fill = color, edge = color;
        fill.setAlphaF(0.1);
        edge.setAlphaF(0.3);
        stylePlainButton(
            chip, QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 10px; "
                                 "color: %3; padding: 2px 8px; font-weight: 600; }")
                      .arg(fill.name(QColor::HexArgb), edge.name(QColor::HexArgb), color.name()));
        row->addWidget(chip);
        if (entry.reviewReason && !entry.reviewReason->isEmpty()) {
            auto* reason = new QLabel(*entry.reviewReason, block);
            reason->setTextFormat(Qt::PlainText);
            styleLabel(reason, TextRole::bodySmall, colors[u"muted"]);
            row->addWidget(reason, 1);
        } else {
            row->addStretch(1);
        }
        column->addLayout(row);
    }
    auto* edit = new QPushButton(glyphIcon(Glyph::edit, 16, colors[u"primary"]), t.editTimeEntry(), block);
    edit->setObjectName(QStringLiteral("admin-entry-edit"));
    edit->setProperty("hmVariant", QStringLiteral("text"));
    connect(edit, &QPushButton::clicked, this, [onEdit = std::move(onEdit)] {
        if (onEdit) onEdit();
    });
    column->addWidget(edit, 0, Qt::AlignRight);
    return block;
}

}  // namespace hm
