#include "presentation/features/communication/email_log_list.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/state/watcher.h"
#include "data/state/crm/communication_logs_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/audit_log_tile.h"
#include "presentation/features/communication/email_log_tile.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

EmailLogList::EmailLogList(state::ProviderContainer& container, Kind kind, std::optional<QString> projectId,
                           std::optional<QString> clientId, QWidget* parent)
    : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 8, 0, 8);
    column_->setSpacing(8);
    auto* watcher = new state::Watcher(this);
    state::ProviderContainer* box = &container;
    if (kind == Kind::clientActivity) {
        watcher->watch(
            container, clientAuditLogsProvider(clientId.value_or(QString())), [this](const auto& value) {
                show(value, uiText(&AppLocalizations::errorLoadingActivity, "Error loading activity"),
                     Glyph::history, uiText(&AppLocalizations::noActivityYet, "No activity recorded yet"),
                     [this](const AuditLog& log) { return new AuditLogTile(log, this); });
            });
        return;
    }
    const auto holder = projectId ? projectEmailLogsProvider(*projectId)
                                  : clientEmailLogsProvider(clientId.value_or(QString()));
    watcher->watch(container, holder, [this, box, projectId, clientId](const auto& value) {
        show(value, uiText(&AppLocalizations::errorLoadingEmailLogs, "Error loading email logs"),
             Glyph::outgoingMail, uiText(&AppLocalizations::noEmailsSentYet, "No emails sent yet"),
             [this, box, projectId, clientId](const EmailLog& log) {
                 return new EmailLogTile(*box, log, projectId, clientId, this);
             });
    });
}

template <class Value, class MakeTile>
void EmailLogList::show(const Value& value, const QString& errorText, char16_t emptyIcon,
                        const QString& emptyText, MakeTile makeTile) {
    clearLayoutLater(column_);
    if (value.isLoading() && !value.hasValue()) {
        column_->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        return;
    }
    if (value.hasError()) {
        const QColor danger = hmColors(this)[u"danger"];
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(Glyph::errorOutline, 36, danger));
        column_->addStretch(1);
        column_->addWidget(icon, 0, Qt::AlignCenter);
        auto* text = new QLabel(errorText, this);
        styleLabel(text, TextRole::bodyMedium, danger);
        column_->addWidget(text, 0, Qt::AlignCenter);
        column_->addStretch(1);
        return;
    }
    if (value.value().isEmpty()) {
        EmptyStateOptions options;
        options.icon = emptyIcon;
        options.iconSize = 36;
        options.title = emptyText;
        column_->addWidget(new EmptyState(std::move(options), this));
        return;
    }
    for (const auto& entry : value.value()) column_->addWidget(makeTile(entry));
    column_->addStretch(1);
}

}  // namespace hm
