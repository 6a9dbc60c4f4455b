#include "presentation/features/client_form/form_switch_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "presentation/common/forms/toggle_switch.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FormSwitchRow::FormSwitchRow(const QString& title, const QString& subtitle, bool on,
                             std::function<void(bool)> onToggle, bool highlightWhenOn, bool compact,
                             QWidget* parent)
    : QFrame(parent), highlight_(highlightWhenOn) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(compact ? 0 : 12, compact ? 2 : 8, compact ? 0 : 8, compact ? 2 : 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title);
    titleLabel->setWordWrap(true);
    styleLabel(titleLabel, compact ? TextRole::bodyMedium : TextRole::bodyLarge, scheme.onSurface, 500);
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto* subtitleLabel = new QLabel(subtitle);
        subtitleLabel->setWordWrap(true);
        styleLabel(subtitleLabel, TextRole::bodySmall, scheme.onSurfaceVariant);
        texts->addWidget(subtitleLabel);
    }
    row->addLayout(texts, 1);
    toggle_ = new ToggleSwitch;
    toggle_->setChecked(on);
    row->addWidget(toggle_, 0, Qt::AlignVCenter);
    connect(toggle_, &ToggleSwitch::toggled, this, [this, onToggle = std::move(onToggle)](bool value) {
        restyle();
        if (onToggle) onToggle(value);
    });
    setCursor(Qt::PointingHandCursor);
    restyle();
}

bool FormSwitchRow::isOn() const {
    return toggle_->isChecked();
}

void FormSwitchRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        toggle_->isEnabled())
        toggle_->toggle();
    QFrame::mouseReleaseEvent(event);
}

void FormSwitchRow::restyle() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool tinted = highlight_ && toggle_->isChecked();
    setStyleSheet(tinted ? QStringLiteral("FormSwitchRow { background: %1; border-radius: 12px; }")
                               .arg(scheme.primaryContainer.name())
                         : QString());
}

}  // namespace hm
