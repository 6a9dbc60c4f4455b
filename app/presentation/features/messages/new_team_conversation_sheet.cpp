#include "presentation/features/messages/new_team_conversation_sheet.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/role_badge.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

NewTeamConversationSheet::NewTeamConversationSheet(state::ProviderContainer& container,
                                                   std::function<void(const Conversation&)> onStarted,
                                                   QWidget* parent)
    : QDialog(parent), container_(container), onStarted_(std::move(onStarted)) {
    setObjectName(QStringLiteral("newTeamConversation"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    setWindowTitle(t.newConversation());
    resize(460, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto* title = new QLabel(t.newConversation(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* pick = new QLabel(t.selectTeamMember(), this);
    styleLabel(pick, TextRole::labelLarge);
    column->addWidget(pick);
    members_ = new QListWidget(this);
    members_->setObjectName(QStringLiteral("teamMembers"));
    connect(members_, &QListWidget::currentRowChanged, this, [this] { refreshStart(); });
    column->addWidget(members_, 1);
    message_ = new QPlainTextEdit(this);
    message_->setObjectName(QStringLiteral("firstMessage"));
    message_->setPlaceholderText(t.typeYourMessage());
    message_->setFixedHeight(90);
    connect(message_, &QPlainTextEdit::textChanged, this, [this] { refreshStart(); });
    column->addWidget(message_);
    start_ = new QPushButton(glyphIcon(Glyph::chatBubbleOutline, 18, scheme.onPrimary), t.startConversation(),
                             this);
    start_->setObjectName(QStringLiteral("startConversation"));
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    column->addWidget(start_);

    const signin::AuthState auth = container_.read(authProvider);
    const QString companyId = auth.user && auth.user->company ? auth.user->company->id : QString();
    const QString userId = auth.user ? auth.user->id : QString();
    watcher_ = new state::Watcher(this);
    watcher_->watch(
        container_, teamMembersProvider(companyId),
        [this, userId](const state::AsyncValue<QList<TeamMember>>& value) {
            members_->clear();
            shown_.clear();
            if (!value.hasValue()) return;
            for (const TeamMember& member : value.value()) {
                if (!member.user || member.user->id == userId || !member.isActive || member.isBlocked)
                    continue;
                shown_ << member;
                members_->addItem(member.user->name + QStringLiteral("  ·  ") +
                                  member.roleLabel.value_or(RoleBadge::labelFor(enumJsonText(member.role))));
            }
            refreshStart();
        });
    refreshStart();
}

void NewTeamConversationSheet::refreshStart() {
    start_->setEnabled(!sending_ && members_->currentRow() >= 0 &&
                       !message_->toPlainText().trimmed().isEmpty());
}

QCoro::Task<void> NewTeamConversationSheet::start() {
    const int row = members_->currentRow();
    const QString text = message_->toPlainText().trimmed();
    if (row < 0 || row >= shown_.size() || text.isEmpty() || sending_) co_return;
    QPointer<NewTeamConversationSheet> self(this);
    sending_ = true;
    refreshStart();
    std::optional<Conversation> started;
    std::exception_ptr failure;
    try {
        auto call = ConversationActions::startTeamConversation(container_, shown_[row].user->id, text,
                                                               QPointer<QObject>(this));
        started = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    sending_ = false;
    refreshStart();
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    const auto done = onStarted_;
    const Conversation conversation = *started;
    accept();
    if (done) done(conversation);
}

}  // namespace hm
