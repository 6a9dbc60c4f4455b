#include "presentation/features/clients/client_list_card.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utils/phone_formatter.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/info_chip.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/client_actions.h"
#include "presentation/features/clients/client_kind_label.h"
#include "presentation/features/clients/client_tags_display.h"
#include "presentation/features/clients/highlighted_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

QWidget* pill(char16_t icon, const QString& text, const QColor& color, QWidget* parent) {
    return new InfoChip({text, icon, color, false}, parent);
}

QWidget* iconLine(char16_t icon, QWidget* text, const QColor& muted, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* glyph = new QLabel(line);
    glyph->setPixmap(glyphPixmap(icon, 15, muted));
    row->addWidget(glyph);
    text->setParent(line);
    row->addWidget(text, 1);
    return line;
}

}  // namespace

QWidget* ClientListCard::syncBadgeFor(const Client& client, bool accountingConnected, QWidget* parent) {
    if (!accountingConnected || (!client.quickbooksSyncStatus && !client.quickbooksCustomerId))
        return nullptr;
    std::optional<QDateTime> lastSynced;
    if (client.quickbooksLastSyncedAt) lastSynced = client.quickbooksLastSyncedAt->toQDateTime();
    return QuickbooksSyncBadge::forClient(client.quickbooksCustomerId, lastSynced,
                                          client.quickbooksSyncStatus, true, false, parent);
}

ClientListCard::ClientListCard(ClientListCardOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ClientListCard"));
    const Client& client = options_.client;
    const HmColors& colors = hmColors(this);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor container =
        scheme.primaryContainer.isValid() ? scheme.primaryContainer : colors[u"signal-soft"];
    const QColor surface = scheme.surface.isValid() ? scheme.surface : colors[u"surface"];
    const QColor highlight = AppColors::withAlpha(colors[u"warning"], 0.25);
    const QColor background =
        options_.selected ? AppColors::over(AppColors::withAlpha(container, 0.45), surface) : surface;
    setStyleSheet(
        QStringLiteral("#ClientListCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(background), AppColors::css(colors[u"line"]))
            .arg(scaledRadius(this, 12)));
    setCursor(Qt::PointingHandCursor);
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        longPressed_ = true;
        if (options_.onLongPress) options_.onLongPress();
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 6, 12);
    row->setSpacing(12);
    if (options_.selectionMode) {
        check_ = new QCheckBox(this);
        check_->setObjectName(QStringLiteral("clientCardCheck"));
        check_->setChecked(options_.selected);
        connect(check_, &QCheckBox::clicked, this, [this] {
            if (options_.onTap) options_.onTap();
        });
        row->addWidget(check_, 0, Qt::AlignTop);
    } else {
        auto* avatar = new UserAvatar(client.avatarUrl.value_or(QString()), client.name, 22, this);
        row->addWidget(avatar, 0, Qt::AlignTop);
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    auto* name =
        new HighlightedText(client.name, options_.search, TextRole::titleMedium, highlight, 600, this);
    name->setObjectName(QStringLiteral("clientName"));
    first->addWidget(name, 1);
    if (QWidget* badge = syncBadgeFor(client, options_.accountingConnected, this)) first->addWidget(badge);
    if (client.isLocked) {
        auto* lock = new QLabel(this);
        lock->setPixmap(glyphPixmap(Glyph::lockOutline, 16, colors[u"danger"]));
        first->addWidget(lock);
    }
    if (!client.isActive)
        first->addWidget(new InactiveBadge(client.deactivationReason.value_or(QString()), this));
    column->addLayout(first);

    const QColor muted = colors[u"muted"];
    if (client.accountName && !client.accountName->isEmpty()) {
        auto* account =
            new HighlightedText(*client.accountName, options_.search, TextRole::bodySmall, highlight);
        column->addWidget(iconLine(Glyph::business, account, muted, this));
    }
    if (client.email && !client.email->isEmpty()) {
        auto* email = new HighlightedText(*client.email, options_.search, TextRole::bodySmall, highlight);
        column->addWidget(iconLine(Glyph::emailOutline, email, muted, this));
    }
    if (client.phone && !client.phone->isEmpty()) {
        auto* phone = new HighlightedText(PhoneFormatter::format(*client.phone), options_.search,
                                          TextRole::bodySmall, highlight);
        column->addWidget(iconLine(Glyph::phone, phone, muted, this));
    }
    if (QWidget* pills = buildPills()) column->addWidget(pills);
    if (!client.tags.isEmpty()) column->addWidget(new ClientTagsDisplay(client.tags, this));
    row->addLayout(column, 1);

    more_ = new QToolButton(this);
    more_->setObjectName(QStringLiteral("clientCardMore"));
    more_->setAutoRaise(true);
    more_->setIcon(glyphIcon(Glyph::moreHoriz, 20, muted));
    more_->setToolTip(uiTexts().options());
    more_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more_);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        if (options_.actions) options_.actions->buildMenuItems(menu, this);
    });
    more_->setMenu(menu);
    row->addWidget(more_, 0, Qt::AlignTop);
}

QWidget* ClientListCard::buildPills() {
    const Client& client = options_.client;
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    QList<QWidget*> pills;
    if (client.type == ClientType::dealer)
        pills << pill(Glyph::business, ClientKindLabel::kindLabel(client, texts), colors[u"primary"], this);
    if (client.activeProjectsCount > 0)
        pills << pill(Glyph::folderOpen, texts.activeProjectsCount(int(client.activeProjectsCount)),
                      colors[u"success"], this);
    if (client.activeProjectsCount < client.projectsCount)
        pills << pill(0, texts.projectsCountTotal(int(client.projectsCount)), colors[u"muted"], this);
    if (client.daysSinceLastActivity && *client.daysSinceLastActivity > 0) {
        const qint64 days = *client.daysSinceLastActivity;
        pills << pill(Glyph::accessTime, QString::number(days) + QStringLiteral("d"),
                      days >= kStaleActivityDays ? colors[u"warning"] : colors[u"muted"], this);
    }
    if (pills.isEmpty()) return nullptr;
    auto* host = new QWidget(this);
    auto* wrap = new WrapLayout(host, 6, 4);
    wrap->setContentsMargins(0, 2, 0, 0);
    for (QWidget* p : pills) {
        p->setParent(host);
        wrap->addWidget(p);
    }
    return host;
}

void ClientListCard::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    longPressed_ = false;
    if (event->button() == Qt::LeftButton && !options_.selectionMode && options_.onLongPress)
        longPress_.start();
}

void ClientListCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    longPress_.stop();
    if (event->button() != Qt::LeftButton || longPressed_) return;
    if (rect().contains(event->position().toPoint()) && options_.onTap) options_.onTap();
}

void ClientListCard::contextMenuEvent(QContextMenuEvent* event) {
    if (options_.selectionMode || !options_.actions) return;
    options_.actions->showContextMenu(this, event->globalPos());
}

}  // namespace hm
