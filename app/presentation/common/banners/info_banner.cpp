#include "presentation/common/banners/info_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

char16_t defaultIcon(InfoBannerType type) {
    switch (type) {
        case InfoBannerType::warning:
            return Glyph::warningAmber;
        case InfoBannerType::error:
            return Glyph::errorOutline;
        case InfoBannerType::success:
            return Glyph::checkCircleOutline;
        case InfoBannerType::info:
        case InfoBannerType::neutral:
            break;
    }
    return Glyph::infoOutline;
}

}  // namespace

QColor InfoBanner::accentFor(InfoBannerType type) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    switch (type) {
        case InfoBannerType::info:
            return scheme.primary;
        case InfoBannerType::warning:
            return QColor::fromRgba(0xFFFF9800);
        case InfoBannerType::error:
            return scheme.error;
        case InfoBannerType::success:
            return QColor::fromRgba(0xFF2B7A48);
        case InfoBannerType::neutral:
            return scheme.outline;
    }
    return scheme.primary;
}

QColor InfoBanner::iconColorFor(InfoBannerType type) {
    return type == InfoBannerType::warning ? QColor::fromRgba(0xFFF57C00) : accentFor(type);
}

QString InfoBanner::preferenceKey(const QString& dismissalKey) {
    return QStringLiteral("info_banner_dismissed_") + dismissalKey;
}

InfoBanner::InfoBanner(InfoBannerOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("InfoBanner"));
    build();
    if (options_.dismissalKey.isEmpty()) {
        loaded_ = true;
    } else {
        // Nothing shows until the stored answer is known, so a dismissed banner never flashes.
        QPointer<InfoBanner> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self) return;
            try {
                self->dismissed_ = Preferences::instance()
                                       ->value(preferenceKey(self->options_.dismissalKey), false)
                                       .toBool();
            } catch (const StoreError& error) {
                debugPrint(QStringLiteral("Banner preference unreadable: ") + error.message());
            }
            self->loaded_ = true;
            self->refreshVisibility();
        });
    }
    refreshVisibility();
}

void InfoBanner::refreshVisibility() {
    const bool hidden = !options_.dismissalKey.isEmpty() && (!loaded_ || dismissed_);
    setVisible(!hidden);
}

void InfoBanner::build() {
    const ThemeData& theme = AppTheme::current();
    const QColor accent = accentFor(options_.type);
    const QColor iconColor = iconColorFor(options_.type);
    const QColor fill = AppGlass::tintFill(accent, theme.brightness);
    if (options_.card)
        setStyleSheet(
            QStringLiteral("QFrame#InfoBanner { background: %1; border: none; border-radius: %2px; }")
                .arg(AppColors::css(fill))
                .arg(theme.smallRadius()));
    else
        setStyleSheet(
            QStringLiteral("QFrame#InfoBanner { background: %1; border: 1px solid %2; border-radius: %3px; }")
                .arg(AppColors::css(fill), AppColors::css(accent))
                .arg(scaledRadius(this, 8)));
    auto* row = new QHBoxLayout(this);
    const int pad = options_.padding;
    row->setContentsMargins(pad, pad, pad, pad);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(options_.icon ? options_.icon : defaultIcon(options_.type), 18, iconColor));
    icon->setFixedSize(18, 18);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    if (!options_.title.isEmpty()) {
        auto* title = new QLabel(options_.title, this);
        title->setObjectName(QStringLiteral("InfoBannerTitle"));
        styleLabel(title, TextRole::titleSmall, theme.scheme.onSurface, 600);
        title->setWordWrap(true);
        texts->addWidget(title);
    }
    auto* message = new QLabel(options_.message, this);
    message->setObjectName(QStringLiteral("InfoBannerMessage"));
    styleLabel(message, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
    message->setWordWrap(true);
    texts->addWidget(message);
    row->addLayout(texts, 1);
    if (!options_.dismissalKey.isEmpty()) {
        row->addSpacing(4 - 8);
        auto* close = new QPushButton(this);
        close->setObjectName(QStringLiteral("InfoBannerClose"));
        close->setProperty("hmVariant", QStringLiteral("icon"));
        close->setStyleSheet(
            QStringLiteral("min-width: 20px; min-height: 20px; padding: 2px; border-radius: 10px;"));
        close->setIcon(glyphIcon(Glyph::close, 16, iconColor));
        close->setAccessibleName(QStringLiteral("Close"));
        connect(close, &QPushButton::clicked, this, &InfoBanner::dismiss);
        row->addWidget(close, 0, Qt::AlignTop);
    }
}

void InfoBanner::dismiss() {
    dismissed_ = true;
    refreshVisibility();
    try {
        auto prefs = Preferences::instance();
        prefs->setValue(preferenceKey(options_.dismissalKey), true);
        prefs->sync();
    } catch (const StoreError& error) {
        debugPrint(QStringLiteral("Banner dismissal not stored: ") + error.message());
    }
}

}  // namespace hm
