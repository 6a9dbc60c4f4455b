#include "presentation/features/messages/client_chat_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_sheet_header.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ClientChatSheet::ClientChatSheet(state::ProviderContainer& container, Params params,
                                 ChatInput::Hooks inputHooks, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("clientChatSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ChatScreen::Params chat;
    chat.thread = ChatScreen::Thread::jobClient;
    chat.conversationId = params_.projectId;
    chat.conversationName = params_.title;
    chat.embedded = params_.embedded;
    chat.onClose = params_.onClose;
    chat.isProjectDeleted = params_.isProjectDeleted;
    chat.emptyIcon = Glyph::supportAgent;
    chat.header = params_.header ? params_.header : [this](const ChatScreen::HeaderContext& context) {
        return buildHeader(context);
    };
    chat_ = new ChatScreen(container, std::move(chat), std::move(inputHooks), this);
    chat_->setTypingListener([this](bool typing) {
        if (titleLine_) titleLine_->setVisible(!typing);
    });
    column->addWidget(chat_);
}

void ClientChatSheet::showAsSheet(state::ProviderContainer& container, QWidget* window, Params params) {
    params.embedded = false;
    params.onClose = nullptr;
    params.header = nullptr;
    const QString title = params.title;
    chat_sheet_header::showSheet(new ClientChatSheet(container, std::move(params)), window, title);
}

QWidget* ClientChatSheet::buildHeader(const ChatScreen::HeaderContext& context) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor accent = scheme.tertiary.isValid() ? scheme.tertiary : scheme.secondary;
    auto* header = new QWidget(context.parent);
    header->setObjectName(QStringLiteral("clientChatHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(6);
    auto* block = new QVBoxLayout;
    block->setSpacing(4);
    block->addWidget(chat_sheet_header::tag(Glyph::supportAgent, t.clientChat(), accent, header), 0,
                     Qt::AlignLeft);
    auto* titleLine = new QWidget(header);
    auto* titleRow = new QHBoxLayout(titleLine);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    auto* icon = new QLabel(titleLine);
    icon->setPixmap(glyphPixmap(Glyph::supportAgent, 18, accent));
    titleRow->addWidget(icon);
    auto* title = new ElidedLabel(params_.title, titleLine);
    title->setObjectName(QStringLiteral("chatTitle"));
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    titleRow->addWidget(title, 1);
    if (params_.projectCode && !params_.projectCode->isEmpty())
        titleRow->addWidget(chat_sheet_header::codeChip(*params_.projectCode, QString(), {}, titleLine));
    block->addWidget(titleLine);
    // While someone types, that line stands in for the title.
    context.typing->setParent(header);
    block->addWidget(context.typing);
    titleLine_ = titleLine;
    row->addLayout(block, 1);

    QToolButton* extra = nullptr;
    chat_sheet_header::JobChatActions actions;
    actions.projectId = params_.projectId;
    actions.clientId = params_.clientId;
    actions.isProjectDeleted = params_.isProjectDeleted;
    actions.embedded = params_.embedded;
    actions.jobIcon = Glyph::folder;
    actions.toggleSearch = context.toggleSearch;
    actions.onClose = params_.onClose;
    actions.extra = extra;
    chat_sheet_header::addJobChatActions(row, this, actions);
    return header;
}

}  // namespace hm
