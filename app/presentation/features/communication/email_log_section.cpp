#include "presentation/features/communication/email_log_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/crm/communication_logs_state.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/plain_scroll_area.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/features/communication/email_log_list.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QToolButton* headerButton(char16_t glyph, const QString& tip, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyphIcon(glyph, 20, hmColors(parent)[u"primary"]));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}
}  // namespace

EmailLogSection::EmailLogSection(state::ProviderContainer& container, std::optional<QString> projectId,
                                 std::optional<QString> clientId, bool bodyOnly, QWidget* parent)
    : QFrame(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , clientId_(std::move(clientId)) {
    auto* column = new QVBoxLayout(this);
    if (bodyOnly) {
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(
            new EmailLogList(container_, EmailLogList::Kind::emails, projectId_, clientId_, this));
        return;
    }
    setObjectName(QStringLiteral("emailLogSection"));
    setStyleSheet(
        QStringLiteral("#emailLogSection { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(AppColors::css(hmColors(this)[u"surface"]), AppColors::css(hmColors(this)[u"line"])));
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(buildHeader());
    if (!clientId_) {
        column->addWidget(
            new EmailLogList(container_, EmailLogList::Kind::emails, projectId_, clientId_, this));
        return;
    }
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    tabs_->addTab(plainScrollArea(new EmailLogList(container_, EmailLogList::Kind::clientActivity, projectId_,
                                                   clientId_)),
                  uiText(&AppLocalizations::clientLog, "Client Log"));
    tabs_->addTab(
        plainScrollArea(new EmailLogList(container_, EmailLogList::Kind::emails, projectId_, clientId_)),
        uiText(&AppLocalizations::emailLog, "Email Log"));
    tabs_->setFixedHeight(kTabHeight);
    column->addWidget(tabs_);
}

QWidget* EmailLogSection::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    const bool client = clientId_.has_value();
    auto* icon = new QLabel(header);
    icon->setPixmap(
        glyphPixmap(client ? Glyph::history : Glyph::emailOutline, 20, hmColors(this)[u"primary"]));
    row->addWidget(icon);
    auto* title = new QLabel(client ? uiText(&AppLocalizations::activity, "Activity")
                                    : uiText(&AppLocalizations::emailLog, "Email Log"),
                             header);
    styleLabel(title, TextRole::titleMedium, {}, QFont::Bold);
    row->addWidget(title, 1);
    auto* send = headerButton(Glyph::send, uiText(&AppLocalizations::sendEmail, "Send email"),
                              QStringLiteral("emailLogSend"), header);
    connect(send, &QToolButton::clicked, this, [this] { showComposeDialog(); });
    row->addWidget(send);
    auto* reload = headerButton(Glyph::refresh, uiText(&AppLocalizations::refresh, "Refresh"),
                                QStringLiteral("emailLogRefresh"), header);
    connect(reload, &QToolButton::clicked, this, [this] { refresh(); });
    row->addWidget(reload);
    return header;
}

void EmailLogSection::refresh() {
    if (projectId_) {
        container_.invalidate(projectEmailLogsProvider(*projectId_));
        return;
    }
    const QString clientId = clientId_.value_or(QString());
    container_.invalidate(clientEmailLogsProvider(clientId));
    container_.invalidate(clientAuditLogsProvider(clientId));
}

void EmailLogSection::showComposeDialog() {
    ComposeEmailRequest request;
    request.projectId = projectId_;
    request.clientId = clientId_;
    showComposeEmailDialog(this, container_, std::move(request));
}

}  // namespace hm
