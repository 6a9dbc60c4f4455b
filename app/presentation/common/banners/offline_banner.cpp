#include "presentation/common/banners/offline_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Texts of the strip, in one place until the catalogue getters replace them.
QString offlineModeText() {
    return QStringLiteral("Offline Mode");
}
QString usingCachedDataText() {
    return QStringLiteral("Using cached data");
}
QString pendingChangesText(int count) {
    return QString::number(count) + QStringLiteral(" pending changes");
}
QString syncingText() {
    return QStringLiteral("Syncing...");
}
QString syncPendingText() {
    return QStringLiteral("Sync pending");
}
QString syncErrorText() {
    return QStringLiteral("Sync error");
}

}  // namespace

OfflineBanner::OfflineBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("OfflineBanner"));
    new QHBoxLayout(this);
    rebuild();
}

void OfflineBanner::setState(const OfflineBannerState& state) {
    state_ = state;
    rebuild();
}

QString OfflineBanner::titleText() const {
    if (!state_.isOnline) return offlineModeText();
    switch (state_.syncStatus) {
        case SyncStatus::syncing:
            return syncingText();
        case SyncStatus::partial:
            return syncPendingText();
        case SyncStatus::error:
            return syncErrorText();
        case SyncStatus::idle:
            break;
    }
    return {};
}

QString OfflineBanner::subtitleText() const {
    if (!state_.isOnline)
        return state_.pendingOperations > 0 ? pendingChangesText(state_.pendingOperations)
                                            : usingCachedDataText();
    if (state_.syncStatus == SyncStatus::partial) return pendingChangesText(state_.pendingOperations);
    return {};
}

void OfflineBanner::rebuild() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    if (state_.fieldModeEnabled) {
        QWidget* field = fieldSyncBanner ? fieldSyncBanner(this) : nullptr;
        row->setContentsMargins(0, 0, 0, 0);
        if (field) row->addWidget(field);
        setStyleSheet(QString());
        setVisible(field != nullptr);
        return;
    }
    if (state_.isOnline && state_.syncStatus == SyncStatus::idle) {
        setVisible(false);
        return;
    }
    char16_t icon = Glyph::cloudOff;
    background_ = QColor::fromRgba(0xFF616161);
    if (state_.isOnline) {
        if (state_.syncStatus == SyncStatus::syncing)
            background_ = QColor::fromRgba(0xFF1E88E5), icon = Glyph::sync;
        if (state_.syncStatus == SyncStatus::partial)
            background_ = QColor::fromRgba(0xFFFB8C00), icon = Glyph::cloudUpload;
        if (state_.syncStatus == SyncStatus::error)
            background_ = QColor::fromRgba(0xFFE53935), icon = Glyph::errorOutline;
    }
    setStyleSheet(QStringLiteral("QFrame#OfflineBanner { background: %1; }").arg(background_.name()));
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(glyphPixmap(icon, 20, Qt::white));
    row->addWidget(iconLabel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = new QLabel(titleText(), this);
    title->setObjectName(QStringLiteral("OfflineTitle"));
    styleLabel(title, TextRole::titleSmall, Qt::white, 600);
    texts->addWidget(title);
    if (!subtitleText().isEmpty()) {
        auto* subtitle = new QLabel(subtitleText(), this);
        subtitle->setObjectName(QStringLiteral("OfflineSubtitle"));
        styleLabel(subtitle, TextRole::titleSmall, AppColors::withAlpha(Qt::white, 0.8), 400);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    if (state_.syncStatus == SyncStatus::syncing) {
        row->addWidget(new AppLoader(20, Qt::white, QString(), this));
    } else if (!state_.isOnline && state_.pendingOperations > 0) {
        auto* chip = new QLabel(QString::number(state_.pendingOperations), this);
        chip->setObjectName(QStringLiteral("OfflineCount"));
        chip->setStyleSheet(QStringLiteral("background: rgba(255,255,255,51); color: white; font-weight: 700;"
                                           " padding: 2px 10px; border-radius: %1px;")
                                .arg(scaledRadius(this, 12)));
        row->addWidget(chip);
    }
    setVisible(true);
}

}  // namespace hm
