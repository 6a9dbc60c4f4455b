#include "presentation/features/messages/project_chat_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/messaging/project_unread_count_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/chat_tab_chip.h"
#include "presentation/features/messages/client_chat_sheet.h"
#include "presentation/features/messages/project_chat_sheet.h"
#include "presentation/theme/app_theme.h"

namespace hm {

ProjectChatPanel::ProjectChatPanel(state::ProviderContainer& container, Params params,
                                   ChatInput::Hooks inputHooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , params_(std::move(params))
    , inputHooks_(std::move(inputHooks))
    , tab_(params_.initialTab == 0 ? 0 : 1) {
    setObjectName(QStringLiteral("projectChatPanel"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, projectUnreadCountProvider(params_.projectId),
                    [this](const state::AsyncValue<ProjectUnreadCounts>& counts) {
                        const ProjectUnreadCounts shown =
                            counts.hasValue() ? counts.value() : ProjectUnreadCounts{};
                        if (team_) team_->setUnreadCount(shown.team);
                        if (client_) client_->setUnreadCount(shown.client);
                    });
    showTab();
}

void ProjectChatPanel::selectTab(int tab) {
    if (tab == tab_) return;
    tab_ = tab;
    showTab();
    if (params_.onTabChanged) params_.onTabChanged(tab);
}

QWidget* ProjectChatPanel::buildTabsHeader(QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("projectChatTabs"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#projectChatTabs { border-bottom: 1px solid %1; }")
                              .arg(scheme.outlineVariant.name()));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(8);
    team_ = new ChatTabChip(
        Glyph::groups, t.teamChat(), scheme.primary, [this] { selectTab(0); }, header);
    const QColor clientAccent = scheme.tertiary.isValid() ? scheme.tertiary : scheme.secondary;
    client_ = new ChatTabChip(
        Glyph::supportAgent, t.clientChat(), clientAccent, [this] { selectTab(1); }, header);
    team_->setSelected(tab_ == 0);
    client_->setSelected(tab_ == 1);
    const auto counts = container_.read(projectUnreadCountProvider(params_.projectId));
    const ProjectUnreadCounts shown = counts.hasValue() ? counts.value() : ProjectUnreadCounts{};
    team_->setUnreadCount(shown.team);
    client_->setUnreadCount(shown.client);
    row->addWidget(team_);
    row->addWidget(client_);
    row->addStretch(1);
    if (params_.headerActions) {
        for (QWidget* action : params_.headerActions(header)) row->addWidget(action);
    }
    return header;
}

void ProjectChatPanel::showTab() {
    // Each tab is a chat of its own: a new one marks its channel read when it opens.
    if (sheet_) {
        column_->removeWidget(sheet_);
        sheet_->deleteLater();
        team_ = nullptr;
        client_ = nullptr;
    }
    const auto header = [this](const ChatScreen::HeaderContext& context) {
        QWidget* tabs = buildTabsHeader(context.parent);
        // The tabs have no room for "typing...": it shows on a line under them.
        auto* holder = new QWidget(context.parent);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        tabs->setParent(holder);
        column->addWidget(tabs);
        context.typing->setParent(holder);
        context.typing->setContentsMargins(16, 2, 16, 2);
        column->addWidget(context.typing);
        return holder;
    };
    if (tab_ == 0) {
        ProjectChatSheet::Params params;
        params.projectId = params_.projectId;
        params.title = params_.title;
        params.clientId = params_.clientId;
        params.projectCode = params_.projectCode;
        params.embedded = true;
        params.header = header;
        auto* sheet = new ProjectChatSheet(container_, std::move(params), inputHooks_, this);
        sheet->setObjectName(QStringLiteral("panel_team_") + params_.projectId);
        chat_ = sheet->chat();
        sheet_ = sheet;
    } else {
        ClientChatSheet::Params params;
        params.projectId = params_.projectId;
        params.title = params_.title;
        params.clientId = params_.clientId;
        params.projectCode = params_.projectCode;
        params.embedded = true;
        params.header = header;
        auto* sheet = new ClientChatSheet(container_, std::move(params), inputHooks_, this);
        sheet->setObjectName(QStringLiteral("panel_client_") + params_.projectId);
        chat_ = sheet->chat();
        sheet_ = sheet;
    }
    column_->addWidget(sheet_);
}

}  // namespace hm
