#include "presentation/features/messages/moderation_menu.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/datasources/widget_block_datasource.h"
#include "data/json/json.h"
#include "data/state/messaging/live_chat_moderation.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

const QColor kBanRed(0xBF, 0x2E, 0x28);

QCoro::Task<std::optional<QString>> askBanReasonInDialog(QWidget* parent, const QString& email) {
    const AppLocalizations& t = uiTexts();
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(t.liveVisitorsActionBan());
    auto* column = new QVBoxLayout(dialog);
    auto* body = new QLabel(t.liveVisitorsBanDialogBody(email), dialog);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    column->addWidget(body);
    auto* reason = new QLineEdit(dialog);
    reason->setObjectName(QStringLiteral("banReason"));
    reason->setPlaceholderText(t.optionalReason());
    column->addWidget(reason);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(t.cancel(), QDialogButtonBox::RejectRole);
    QPushButton* ban = buttons->addButton(t.liveVisitorsActionBan(), QDialogButtonBox::AcceptRole);
    ban->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                      "padding: 6px 14px; }")
                           .arg(kBanRed.name()));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    std::optional<QString> answer;
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [&answer, reason] { answer = reason->text().trimmed(); });
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    co_return answer;
}

}  // namespace

ModerationMenu::ModerationMenu(state::ProviderContainer& container, Conversation chat, Hooks hooks,
                               QWidget* parent)
    : QToolButton(parent), container_(container), chat_(std::move(chat)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("moderationMenu"));
    setAutoRaise(true);
    setIcon(glyphIcon(Glyph::moreVert, 20, Qt::white));
    setToolTip(uiTexts().actions());
    if (!hooks_.askBanReason) hooks_.askBanReason = &askBanReasonInDialog;
    watcher_ = new state::Watcher(this);
    // Loaded so that the menu knows whether the visitor is banned by the time it opens.
    watcher_->watch(container_, widgetBlocksProvider(), [](const auto&) {});
    connect(this, &QToolButton::clicked, this, [this] { showChoices(); });
}

std::optional<QString> ModerationMenu::email() const {
    const std::optional<QString> address = chat_.visitorEmail();
    if (!address || address->trimmed().isEmpty()) return std::nullopt;
    return address->trimmed().toLower();
}

QList<ModerationMenu::Choice> ModerationMenu::choices() const {
    QList<Choice> offered{chat_.archivedAt ? Choice::reopen : Choice::close};
    const std::optional<QString> address = email();
    if (!address) return offered;
    const auto blocks = container_.read(widgetBlocksProvider());
    offered.append(LiveChatModeration::isBanned(blocks.valueOrNull(), address) ? Choice::unban : Choice::ban);
    return offered;
}

void ModerationMenu::showChoices() {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("moderationChoices"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(t.actions());
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(t.actions(), dialog);
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    column->addWidget(title);
    QPointer<ModerationMenu> self(this);
    for (const Choice choice : choices()) {
        QString text;
        char16_t icon = 0;
        QColor color = scheme.onSurface;
        switch (choice) {
            case Choice::close:
                text = t.liveVisitorsActionClose();
                icon = Glyph::checkCircle;
                break;
            case Choice::reopen:
                text = t.liveVisitorsActionReopen();
                icon = Glyph::refresh;
                break;
            case Choice::ban:
                text = t.liveVisitorsActionBan();
                icon = Glyph::block;
                color = kBanRed;
                break;
            case Choice::unban:
                text = t.liveVisitorsActionUnban();
                icon = Glyph::lockOpen;
                break;
        }
        auto* button = new QPushButton(glyphIcon(icon, 20, color), text, dialog);
        button->setFlat(true);
        button->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; color: %1; padding: 8px; }").arg(color.name()));
        connect(button, &QPushButton::clicked, dialog, [dialog, self, choice] {
            dialog->accept();
            // The button may have left the screen while the dialog was open.
            if (self) self->run(choice);
        });
        column->addWidget(button);
    }
    dialog->setMinimumWidth(260);
    dialog->open();
}

QCoro::Task<void> ModerationMenu::run(Choice choice) {
    QPointer<ModerationMenu> self(this);
    state::ProviderContainer& container = container_;
    const QString id = chat_.id;
    const std::optional<QString> address = email();
    QPointer<QWidget> context(window());
    const AppLocalizations& t = uiTexts();
    std::exception_ptr failure;
    std::optional<QString> done;
    try {
        switch (choice) {
            case Choice::close: {
                auto call = LiveChatModeration::close(container, id, QPointer<QObject>(this));
                co_await std::move(call);
                done = t.chatClosed();
                break;
            }
            case Choice::reopen: {
                auto call = LiveChatModeration::reopen(container, id, QPointer<QObject>(this));
                co_await std::move(call);
                done = t.chatReopened();
                break;
            }
            case Choice::ban: {
                if (!address) co_return;
                auto ask = hooks_.askBanReason(window(), *address);
                const std::optional<QString> reason = co_await std::move(ask);
                if (!reason || !self) co_return;
                auto call =
                    LiveChatModeration::ban(container, id, *address, *reason, QPointer<QObject>(this));
                co_await std::move(call);
                done = t.liveVisitorsVisitorBanned();
                break;
            }
            case Choice::unban: {
                if (!address) co_return;
                auto call = LiveChatModeration::unban(container, *address, QPointer<QObject>(this));
                if (co_await std::move(call)) done = t.liveVisitorsVisitorUnbanned();
                break;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!context) co_return;
    if (failure) {
        SnackBarHelper::showApiError(context, failure);
    } else if (done) {
        SnackBarHelper::showSuccess(context, *done);
    }
}

}  // namespace hm
