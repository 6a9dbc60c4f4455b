#include "presentation/features/calendar/create_activity/google_sync_row.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/repositories/connected_calendar_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

GoogleSyncRow::GoogleSyncRow(state::ProviderContainer& container, bool sync,
                             std::function<void(bool)> changed, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("googleSyncRow"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#googleSyncRow { background: rgba(33, 150, 243, 0.10); border: 1px solid "
                       "rgba(33, 150, 243, 0.35); border-radius: 8px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    box_ = new QCheckBox(this);
    box_->setChecked(sync);
    row->addWidget(box_, 1);
    connect(box_, &QCheckBox::toggled, this, [changed](bool on) {
        if (changed) changed(on);
    });
    hide();
    auto* watcher = new state::Watcher(this);
    watcher->watch(container, googleCalendarStatusProvider(),
                   [this](const state::AsyncValue<GoogleCalendarRepository::Status>& status) {
                       if (!status.hasValue() || !status.value().connected) {
                           hide();
                           return;
                       }
                       for (const GoogleCalendarAccount& account : status.value().accounts)
                           if (account.syncToGoogle) {
                               box_->setText(uiTexts().syncThisEventToGoogle(account.email));
                               show();
                               return;
                           }
                       hide();
                   });
}

}  // namespace hm
