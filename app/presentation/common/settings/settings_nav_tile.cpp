#include "presentation/common/settings/settings_nav_tile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

std::function<void(const QString&)>& recentRecorder() {
    static std::function<void(const QString&)> recorder;
    return recorder;
}

}  // namespace

void SettingsNavTile::setRecentSettingsRecorder(std::function<void(const QString&)> recorder) {
    recentRecorder() = std::move(recorder);
}

bool SettingsNavTile::lockedByScope(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("hmSettingsLocked").isValid()) return w->property("hmSettingsLocked").toBool();
    return false;
}

SettingsNavTile::SettingsNavTile(SettingsNavTileOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("SettingsNavTile"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    build();
}

void SettingsNavTile::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The lock scope is known once the tile sits in its page.
    if (locked_ != (options_.locked || lockedByScope(this))) build();
}

void SettingsNavTile::build() {
    locked_ = options_.locked || lockedByScope(this);
    if (built_) {
        // The caller's trailing view survives the rebuild.
        if (options_.trailing) options_.trailing->setParent(nullptr);
        qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        delete layout();
    }
    built_ = true;
    const ThemeData& theme = AppTheme::current();
    const ColorScheme& scheme = theme.scheme;
    const QColor disabled = theme.palette.color(QPalette::Disabled, QPalette::Text);
    const QColor muted = scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface;
    const bool active = isActive();
    setCursor(tapAction() == TapAction::none ? Qt::ArrowCursor : Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(16);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("SettingsNavTileIcon"));
    icon->setPixmap(glyphPixmap(options_.icon, 24, active ? muted : disabled));
    icon->setProperty("hmIconColor", active ? muted : disabled);
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ElidedLabel(options_.title, this, 2);
    title->setObjectName(QStringLiteral("SettingsNavTileTitle"));
    styleLabel(title, TextRole::bodyLarge, active ? QColor() : disabled, 500);
    texts->addWidget(title);
    const QString second = active
                               ? options_.subtitle
                               : (options_.disabledSubtitle.isEmpty()
                                      ? uiText(&AppLocalizations::administratorsOnly, "Administrators only")
                                      : options_.disabledSubtitle);
    if (!second.isEmpty()) {
        auto* subtitle = new ElidedLabel(second, this);
        subtitle->setObjectName(QStringLiteral("SettingsNavTileSubtitle"));
        styleLabel(subtitle, TextRole::bodySmall, active ? AppColors::withAlpha(muted, 0.65) : disabled);
        QFont font = subtitle->font();
        font.setPixelSize(12);
        subtitle->setFont(font);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    if (locked_) {
        auto* lock = new QLabel(this);
        lock->setObjectName(QStringLiteral("SettingsNavTileLock"));
        lock->setPixmap(glyphPixmap(Glyph::lockOutline, 18, AppColors::withAlpha(muted, 0.6)));
        row->addWidget(lock);
        if (options_.trailing) {
            options_.trailing->setParent(this);
            options_.trailing->hide();
        }
    } else if (options_.trailing) {
        options_.trailing->setParent(this);
        options_.trailing->show();
        row->addWidget(options_.trailing);
    } else {
        if (options_.scope) {
            row->addWidget(new SettingsScopeChip(*options_.scope, this));
            row->addSpacing(4 - row->spacing());
        }
        auto* chevron = new QLabel(this);
        chevron->setObjectName(QStringLiteral("SettingsNavTileChevron"));
        const QColor chevronColor = options_.enabled ? muted : disabled;
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 24, chevronColor));
        chevron->setProperty("hmIconColor", chevronColor);
        row->addWidget(chevron);
    }
    // A rebuild of a shown tile: new children of a visible widget start hidden.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!(locked_ && child == options_.trailing)) child->show();
}

SettingsNavTile::TapAction SettingsNavTile::tapAction() const {
    if (locked_) return TapAction::promptCompanySetup;
    if (!options_.enabled) return TapAction::none;
    if (options_.route.isEmpty()) return options_.onTap ? TapAction::handler : TapAction::none;
    return options_.onTap ? TapAction::recordAndHandler : TapAction::recordAndPush;
}

void SettingsNavTile::record() const {
    // Fire and forget: a recent list that cannot be stored never stops the navigation.
    if (!options_.route.isEmpty() && recentRecorder()) recentRecorder()(options_.route);
}

QCoro::Task<void> SettingsNavTile::tap() {
    switch (tapAction()) {
        case TapAction::promptCompanySetup: {
            QPointer<SettingsNavTile> self(this);
            ConfirmationOptions question;
            question.title = options_.title;
            question.message =
                uiText(&AppLocalizations::setUpCompanyToUnlock,
                       "Set up your company to unlock this feature and everything else Hollowmere offers.");
            question.confirmLabel = uiText(&AppLocalizations::setUpBusiness, "Set Up Your Business");
            question.icon = Glyph::lockOpen;
            const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
            if (answer == true && self) navigateFromShell(QStringLiteral("/company/setup"), true);
            co_return;
        }
        case TapAction::none:
            co_return;
        case TapAction::handler:
            options_.onTap();
            co_return;
        case TapAction::recordAndHandler:
            record();
            options_.onTap();
            co_return;
        case TapAction::recordAndPush:
            record();
            navigateFromShell(options_.route, true);
            co_return;
    }
}

void SettingsNavTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
    QFrame::mouseReleaseEvent(event);
}

void SettingsNavTile::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace hm
