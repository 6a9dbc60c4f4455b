#include "presentation/features/messages/archived_conversations_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QCoro::Task<void> bringBack(QPointer<QWidget> sheet, state::ProviderContainer* container, QString id) {
    try {
        auto call = ConversationActions::unarchive(*container, id, QPointer<QObject>(sheet.data()));
        co_await std::move(call);
    } catch (...) {
        if (sheet) SnackBarHelper::showError(sheet, friendlyErrorMessage(std::current_exception()));
    }
}

}  // namespace

ArchivedConversationsSheet::ArchivedConversationsSheet(state::ProviderContainer& container, QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("archivedConversations"));
    const AppLocalizations& t = uiTexts();
    setWindowTitle(t.archivedConversations());
    resize(480, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    auto* title = new QLabel(t.archivedConversations(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 8, 0, 0);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    auto* close = new QPushButton(t.close(), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);

    watcher_ = new state::Watcher(this);
    watcher_->watch(
        container_, archivedConversationsProvider,
        [this](const state::AsyncValue<QList<Conversation>>& value) {
            const AppLocalizations& texts = uiTexts();
            const ColorScheme& scheme = AppTheme::current().scheme;
            while (QLayoutItem* item = rows_->takeAt(0)) {
                if (item->widget()) item->widget()->deleteLater();
                delete item;
            }
            if (value.hasError() && !value.isLoading()) {
                ErrorStateOptions options;
                options.message = friendlyErrorMessage(value.error());
                options.compact = true;
                options.onRetry = [this] { container_.invalidate(archivedConversationsProvider); };
                rows_->addWidget(new ErrorState(options));
                return;
            }
            if (!value.hasValue()) {
                rows_->addWidget(new AppLoader(32));
                return;
            }
            if (value.value().isEmpty()) {
                auto* none = new QLabel(texts.noArchivedConversations());
                none->setAlignment(Qt::AlignCenter);
                styleLabel(none, TextRole::bodyLarge, scheme.onSurfaceVariant);
                rows_->addWidget(none);
                rows_->addStretch(1);
                return;
            }
            for (const Conversation& conversation : value.value()) {
                auto* row = new QWidget;
                auto* line = new QHBoxLayout(row);
                line->setContentsMargins(0, 6, 0, 6);
                auto* name = new QLabel(ConversationDisplayInfo::of(conversation, texts).name);
                name->setTextFormat(Qt::PlainText);
                styleLabel(name, TextRole::bodyLarge, scheme.onSurface);
                line->addWidget(name, 1);
                auto* restore =
                    new QPushButton(glyphIcon(Glyph::unarchive, 18, scheme.onSurface), texts.unarchive());
                restore->setObjectName(QStringLiteral("unarchiveConversation"));
                const QString id = conversation.id;
                connect(restore, &QPushButton::clicked, this,
                        [this, id] { bringBack(QPointer<QWidget>(this), &container_, id); });
                line->addWidget(restore);
                rows_->addWidget(row);
            }
            rows_->addStretch(1);
        });
}

}  // namespace hm
