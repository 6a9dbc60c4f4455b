#include "presentation/features/messages/chat_sheet_scaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

enum ScaffoldBodyPage {
    scaffoldLoadingPage = 0,
    scaffoldEmptyPage = 1,
    scaffoldListPage = 2,
    scaffoldNoMatchPage = 3
};

}  // namespace

QList<Message> ChatSheetScaffold::displayed(const QList<Message>& messages, const QString& query) {
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) return messages;
    QList<Message> matches;
    for (const Message& message : messages) {
        if (message.content.toLower().contains(needle)) matches.append(message);
    }
    return matches;
}

bool ChatSheetScaffold::opensRun(const QList<Message>& displayed, qsizetype index) {
    // Two messages without a sender user (two of the client's, say) belong to one run.
    return index == 0 || displayed[index - 1].senderUserId != displayed[index].senderUserId;
}

ChatSheetScaffold::ChatSheetScaffold(MessageBuilder messageBuilder, char16_t emptyIcon, QWidget* parent)
    : QWidget(parent), messageBuilder_(std::move(messageBuilder)) {
    setObjectName(QStringLiteral("chatSheetScaffold"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    searchRow_ = new QWidget(this);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(12, 6, 8, 6);
    search_ = new QLineEdit(searchRow_);
    search_->setObjectName(QStringLiteral("chatSearchField"));
    search_->setPlaceholderText(t.searchMessages());
    search_->addAction(glyphIcon(Glyph::search, 18, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    searchLine->addWidget(search_, 1);
    auto* closeSearch = new QToolButton(searchRow_);
    closeSearch->setObjectName(QStringLiteral("chatSearchClose"));
    closeSearch->setAutoRaise(true);
    closeSearch->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
    closeSearch->setToolTip(t.close());
    connect(closeSearch, &QToolButton::clicked, this, [this] { toggleSearch(); });
    searchLine->addWidget(closeSearch);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        query_ = text.trimmed();
        render();
    });
    searchRow_->hide();
    column_->addWidget(searchRow_);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
    column_->addWidget(divider);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    EmptyStateOptions empty;
    empty.icon = emptyIcon;
    empty.message = t.sendMessageToStart();
    auto* emptyView = new EmptyState(empty, body_);
    emptyView->setObjectName(QStringLiteral("chatEmpty"));
    body_->addWidget(emptyView);
    list_ = new ChatMessageList(
        [this](const QList<Message>& shown, qsizetype index) {
            return messageBuilder_(shown, index, opensRun(shown, index));
        },
        body_);
    body_->addWidget(list_);
    auto* noMatch = new QLabel(t.noResults(), body_);
    noMatch->setObjectName(QStringLiteral("chatNoResults"));
    noMatch->setAlignment(Qt::AlignCenter);
    styleLabel(noMatch, TextRole::bodyLarge, scheme.onSurfaceVariant);
    body_->addWidget(noMatch);
    column_->addWidget(body_, 1);
}

void ChatSheetScaffold::setHeader(QWidget* header) {
    if (!header) return;
    header->setParent(this);
    column_->insertWidget(headerSlots_++, header);
}

void ChatSheetScaffold::setSubHeader(QWidget* subHeader) {
    if (!subHeader) return;
    subHeader->setParent(this);
    column_->insertWidget(headerSlots_++, subHeader);
}

void ChatSheetScaffold::setComposer(QWidget* composer) {
    if (!composer) return;
    composer->setParent(this);
    column_->addWidget(composer);
}

void ChatSheetScaffold::setThread(Thread thread) {
    thread_ = std::move(thread);
    render();
}

void ChatSheetScaffold::toggleSearch() {
    searchShown_ = !searchShown_;
    searchRow_->setVisible(searchShown_);
    if (searchShown_) {
        search_->setFocus();
        return;
    }
    // Closing the search always shows every message again.
    search_->clear();
    query_.clear();
    render();
}

void ChatSheetScaffold::scrollToBottom() {
    list_->scrollToBottom();
}

void ChatSheetScaffold::render() {
    if (!thread_.isLoaded) {
        body_->setCurrentIndex(scaffoldLoadingPage);
        return;
    }
    if (thread_.errorMessage) {
        delete failure_;
        ErrorStateOptions options;
        options.title = uiTexts().failedToLoad();
        options.message = *thread_.errorMessage;
        options.onRetry = thread_.onRetry;
        failure_ = new ErrorState(options, body_);
        failure_->setObjectName(QStringLiteral("chatFailure"));
        body_->addWidget(failure_);
        body_->setCurrentWidget(failure_);
        return;
    }
    if (thread_.messages.isEmpty()) {
        body_->setCurrentIndex(scaffoldEmptyPage);
        return;
    }
    const QList<Message> shown = displayed(thread_.messages, query_);
    if (shown.isEmpty()) {
        body_->setCurrentIndex(scaffoldNoMatchPage);
        return;
    }
    list_->setMessages(shown);
    body_->setCurrentIndex(scaffoldListPage);
}

}  // namespace hm
