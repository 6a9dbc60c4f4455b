#include "presentation/features/onboarding/feature_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kEmptyCircle = 0xe836;  // radio_button_unchecked

}  // namespace

FeatureTile::FeatureTile(const FeatureInterest& entry, std::function<void()> onTap, QWidget* parent)
    : QFrame(parent), onTap_(std::move(onTap)) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    setObjectName(QStringLiteral("featureTile-") + entry.key);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("featureTileIcon"));
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(entry.icon, 22, scheme.primary));
    icon->setStyleSheet(
        QStringLiteral("#featureTileIcon { background: %1; border-radius: 8px; border: none; }")
            .arg(AppColors::css(AppColors::withAlpha(scheme.primary, 0.10))));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* label = new QLabel(entry.label, this);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::titleSmall, {}, 600);
    head->addWidget(label);
    if (entry.recommended) {
        auto* recommended = new QLabel(uiText(&AppLocalizations::onboardingRecommended, "Recommended"), this);
        recommended->setObjectName(QStringLiteral("featureTileRecommended"));
        styleLabel(recommended, TextRole::labelSmall, scheme.primary, 600);
        head->addWidget(recommended);
    }
    head->addStretch(1);
    texts->addLayout(head);
    auto* description = new QLabel(entry.description, this);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodySmall, scheme.onSurfaceVariant);
    texts->addWidget(description);
    row->addLayout(texts, 1);

    check_ = new QLabel(this);
    row->addWidget(check_, 0, Qt::AlignVCenter);
    selected_ = true;  // forces the first paint of the unselected look
    setSelected(false);
}

void FeatureTile::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    const ColorScheme& scheme = AppTheme::current().scheme;
    check_->setPixmap(selected ? glyphPixmap(Glyph::checkCircle, 24, scheme.primary)
                               : glyphPixmap(kEmptyCircle, 24, scheme.outline));
    const QString name = objectName();
    setStyleSheet(selected
                      ? QStringLiteral("#%1 { background: %2; border: 1.5px solid %3; border-radius: 12px; }")
                            .arg(name, AppColors::css(AppColors::withAlpha(scheme.primary, 0.06)),
                                 scheme.primary.name())
                      : QStringLiteral("#%1 { border: 1px solid %2; border-radius: 12px; }")
                            .arg(name, scheme.outlineVariant.name()));
}

void FeatureTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace hm
