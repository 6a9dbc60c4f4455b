#include "presentation/features/calendar/widgets/activity_state_chip.h"

#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QString activityStateLabel(ActivityCurrentState state) {
    using L = AppLocalizations;
    switch (state) {
        case ActivityCurrentState::cancelled:
            return uiText(&L::requisitionStatusCancelled, "Cancelled");
        case ActivityCurrentState::completed:
            return uiText(&L::orderStatusCompleted, "Completed");
        case ActivityCurrentState::working:
            return uiText(&L::activityStateWorking, "Working");
        case ActivityCurrentState::onSite:
            return uiText(&L::activityStateOnSite, "On site");
        case ActivityCurrentState::inTransit:
            return uiText(&L::activityStateInTransit, "In transit");
        case ActivityCurrentState::overdue:
            return uiText(&L::reminderTypeOverdue, "Overdue");
        case ActivityCurrentState::confirmed:
            return uiText(&L::poConfirmed, "Confirmed");
        case ActivityCurrentState::unconfirmed:
            return uiText(&L::activityInitialStatusUnconfirmed, "Unconfirmed");
        case ActivityCurrentState::inProgress:
            return uiText(&L::inProgress, "In Progress");
        case ActivityCurrentState::scheduled:
            return uiText(&L::activityStatusScheduled, "Scheduled");
    }
    return {};
}

ActivityStateChip::ActivityStateChip(ActivityCurrentState state, QWidget* parent)
    : QLabel(activityStateLabel(state), parent) {
    setObjectName(QStringLiteral("activityStateChip"));
    const QColor color = QColor::fromRgba(activityStateLook(state).color);
    QColor tint = color;
    tint.setAlphaF(0.15);
    setStyleSheet(QStringLiteral("QLabel#activityStateChip { color: %1; background: %2; border-radius: 3px;"
                                 " padding: 1px 6px; font-size: 11px; font-weight: 600; }")
                      .arg(color.name(), tint.name(QColor::HexArgb)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

}  // namespace hm
