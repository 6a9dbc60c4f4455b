#include "presentation/features/messages/chat_screen_wrapper.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ChatScreenWrapper::ChatScreenWrapper(state::ProviderContainer& container, QString conversationId,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , conversationId_(std::move(conversationId))
    , close_(std::move(close)) {
    setObjectName(QStringLiteral("chatScreenWrapper"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto title = [this] {
        auto* label = new QLabel(uiTexts().notifGroupMessages(), this);
        label->setContentsMargins(16, 12, 16, 12);
        styleLabel(label, TextRole::titleLarge, {}, QFont::DemiBold);
        return label;
    };
    const auto show = [this, column, title](QWidget* body, bool withTitle) {
        QLayoutItem* item = nullptr;
        while ((item = column->takeAt(0))) {
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        if (withTitle) column->addWidget(title());
        column->addWidget(body, 1);
        shown_ = body;
    };
    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, conversationDetailProvider(conversationId_),
                    [this, show](const state::AsyncValue<std::optional<Conversation>>& value) {
                        const AppLocalizations& t = uiTexts();
                        if (value.hasValue() && value.value()) {
                            // The chat keeps its own state; a reload of the conversation does not rebuild it.
                            if (chatShown_) return;
                            chatShown_ = true;
                            const Conversation& conversation = *value.value();
                            ChatScreen::Params params;
                            params.conversationId = conversation.id;
                            params.conversationName = conversation.otherUser ? conversation.otherUser->name
                                                      : conversation.otherCompany
                                                          ? conversation.otherCompany->name
                                                          : t.company();
                            if (conversation.otherCompany)
                                params.companyLogoUrl = conversation.otherCompany->logo;
                            if (conversation.otherUser)
                                params.otherUserAvatarUrl = conversation.otherUser->avatar;
                            show(new ChatScreen(container_, params), false);
                            return;
                        }
                        if (value.isLoading()) {
                            if (!chatShown_) show(new AppLoader(40), true);
                            return;
                        }
                        if (value.hasError()) {
                            ErrorStateOptions options;
                            options.message = friendlyErrorMessage(value.error());
                            options.onRetry = [this] {
                                container_.invalidate(conversationDetailProvider(conversationId_));
                            };
                            show(new ErrorState(options), true);
                            return;
                        }
                        EmptyStateOptions missing;
                        missing.icon = Glyph::chatBubbleOutline;
                        missing.iconColor = AppTheme::current().scheme.onSurfaceVariant;
                        missing.title = t.conversationNotFound();
                        missing.actionLabel = t.close();
                        missing.actionIcon = Glyph::close;
                        missing.onAction = [this] {
                            if (close_) close_();
                        };
                        show(new EmptyState(missing), true);
                    });
}

}  // namespace hm
