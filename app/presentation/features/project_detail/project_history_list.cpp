#include "presentation/features/project_detail/project_history_list.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/state/crm/communication_logs_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/audit_log_tile.h"
#include "presentation/features/project_detail/project_section_body.h"

namespace hm {

ProjectHistoryList::ProjectHistoryList(state::ProviderContainer& container, QString projectId,
                                       QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)) {
    setObjectName(QStringLiteral("ProjectHistoryList"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectAuditLogsProvider(projectId_), [this](const auto&) { render(); }));
    render();
}

ProjectHistoryList::~ProjectHistoryList() {
    if (watch_) watch_->close();
}

void ProjectHistoryList::render() {
    const auto value = container_.read(projectAuditLogsProvider(projectId_));
    QVBoxLayout* column = freshSectionBody(this, body_, 6);
    if (const auto* logs = value.valueOrNull()) {
        if (logs->isEmpty()) {
            column->addWidget(sectionEmptyState(
                Glyph::history, uiText(&AppLocalizations::noActivityYet, "No activity recorded yet"), body_));
        }
        for (const AuditLog& log : *logs) column->addWidget(new AuditLogTile(log, body_));
    } else if (value.hasError()) {
        auto* error = new QLabel(uiText(&AppLocalizations::errorLoadingActivity, "Error loading activity") +
                                     QStringLiteral(": ") + friendlyErrorMessage(value.error()),
                                 body_);
        error->setWordWrap(true);
        column->addWidget(error);
    } else {
        column->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
    }
}

}  // namespace hm
