#include "presentation/features/client_detail/client_header_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/utils/outside_links.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/copyable_text.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/avatar_presets.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/quickbooks/quickbooks_sync_row.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

using L = AppLocalizations;

// A line under the client's name; with an action it reads as a link and takes clicks.
class HeaderLink : public QPushButton {
public:
    HeaderLink(char16_t icon, const QString& label, std::function<void()> action) {
        setObjectName(QStringLiteral("ClientHeaderLink"));
        setFlat(true);
        const ColorScheme& scheme = AppTheme::current().scheme;
        const QColor color = action ? scheme.primary : scheme.onSurfaceVariant;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 2, 4, 2);
        row->setSpacing(4);
        auto* iconView = new QLabel(this);
        iconView->setPixmap(glyphPixmap(icon, 15, color));
        row->addWidget(iconView);
        auto* text = plainLabel(label, TextRole::bodyMedium, this, color, action ? QFont::DemiBold : 0);
        text->setObjectName(QStringLiteral("ClientHeaderLinkText"));
        row->addWidget(text);
        if (action) {
            auto* chevron = new QLabel(this);
            chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 16, color));
            row->addWidget(chevron);
            setCursor(Qt::PointingHandCursor);
            connect(this, &QPushButton::clicked, this, std::move(action));
        } else {
            setEnabled(false);
        }
        for (QLabel* label : findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(QStringLiteral("QPushButton#ClientHeaderLink { border: none; background: transparent;"
                                     " border-radius: %1px; text-align: left; }"
                                     "QPushButton#ClientHeaderLink:hover { background: %2; }")
                          .arg(8 * AppTheme::current().radius.scale)
                          .arg(AppTheme::current().hoverOverlay.name(QColor::HexArgb)));
        setMinimumHeight(row->sizeHint().height());
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
};

// The client's picture with a small pencil badge; a click opens the picture picker.
class EditableAvatar : public QWidget {
public:
    EditableAvatar(const Client& client, std::function<void()> onEdit) : onEdit_(std::move(onEdit)) {
        setObjectName(QStringLiteral("ClientHeaderAvatar"));
        avatar_ = UserAvatar::large(client.avatarUrl.value_or(QString()), client.name, this);
        setFixedSize(avatar_->sizeHint());
        setCursor(Qt::PointingHandCursor);
        setToolTip(uiText(&L::edit, "Edit"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int size = 22;
        const QRectF badge(width() - size, height() - size, size, size);
        painter.setPen(QPen(AppTheme::current().scheme.surface, 2));
        painter.setBrush(AppTheme::current().scheme.primary);
        painter.drawEllipse(badge.adjusted(1, 1, -1, -1));
        painter.drawPixmap(badge.adjusted(5, 5, -5, -5).toRect(), glyphPixmap(Glyph::edit, 12, Qt::white));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onEdit_)
            onEdit_();
    }
    void resizeEvent(QResizeEvent*) override { avatar_->setGeometry(rect()); }

private:
    UserAvatar* avatar_;
    std::function<void()> onEdit_;
};

QCoro::Task<> saveAvatar(QPointer<QWidget> page, state::ProviderContainer* container, Client client,
                         std::optional<QString> url) {
    try {
        // Only the picture is sent: a full client update would also rewrite the business type fields.
        Json body{{"name", client.name.toStdString()}};
        if (url && !url->isEmpty())
            body["avatar"] = url->toStdString();
        else
            body["avatar"] = nullptr;
        const auto repository = container->read(crmRepositoryProvider());
        co_await repository->patchClient(body, client.id);
        container->invalidate(clientDetailProvider(client.id));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

void editAvatar(const ClientDetailContext& context) {
    QPointer<QWidget> page(context.page);
    state::ProviderContainer* container = context.container;
    const Client client = context.client;
    showEntityAvatarPicker(context.page, client.avatarUrl, AvatarEntityKind::client, client.name,
                           [page, container, client](std::optional<QString> url) {
                               saveAvatar(page, container, client, std::move(url));
                           });
}

QLabel* byLine(const std::optional<JsonValue>& user, QWidget* parent, QColor color) {
    color.setAlphaF(0.7);
    return plainLabel(uiText(&L::by, "by") + QLatin1Char(' ') + nameOfUser(user), TextRole::bodySmall, parent,
                      color);
}

}  // namespace

QCoro::Task<> openClientOnQuickBooks(ClientDetailContext context) {
    if (!context.client.quickbooksCustomerId) co_return;
    // The page watches the connection, so its record is at hand; without one the production host is used.
    const state::AsyncValue<std::optional<QuickBooksConnection>> state =
        context.container->read(quickBooksConnectionProvider);
    const std::optional<QuickBooksConnection>* connection = state.valueOrNull();
    const bool sandbox = connection && *connection && (*connection)->environment == u"sandbox";
    const QString path = QStringLiteral("customerdetail?nameId=") + *context.client.quickbooksCustomerId;
    context.open(QUrl(outside_links::quickBooksAppUrl(path, sandbox)));
}

QWidget* buildClientHeaderCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    ClientDetailContext copy = context;
    top->addWidget(new EditableAvatar(client, [copy] { editAvatar(copy); }), 0, Qt::AlignTop);
    auto* details = new QVBoxLayout;
    details->setSpacing(4);
    auto* name = new CopyableText(client.name, body);
    name->setObjectName(QStringLiteral("ClientHeaderName"));
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::headlineSmall, {}, QFont::Bold);
    name->setWordWrap(true);
    details->addWidget(name);
    if (client.accountName && !client.accountName->isEmpty()) {
        std::function<void()> open;
        if (client.accountId) {
            const QString id = *client.accountId;
            open = [id] { pushFromShell(QStringLiteral("/accounts/detail/") + id); };
        }
        details->addWidget(new HeaderLink(Glyph::business, *client.accountName, open), 0, Qt::AlignLeft);
    }
    if (client.projectsCount > 0) {
        const QString id = client.id;
        details->addWidget(
            new HeaderLink(Glyph::folder, uiTexts().nProjects(int(client.projectsCount)),
                           [id] { pushFromShell(QStringLiteral("/projects?clientId=") + id); }),
            0, Qt::AlignLeft);
    }
    details->addStretch(1);
    top->addLayout(details, 1);
    column->addLayout(top);
    if (!client.tags.isEmpty()) {
        column->addSpacing(16);
        auto* tags = new QWidget(body);
        auto* wrap = new WrapLayout(tags, 6, 6);
        for (const QString& tag : client.tags) {
            auto* chip = plainLabel(tag, TextRole::labelMedium, tags, scheme.onSecondaryContainer);
            chip->setObjectName(QStringLiteral("ClientTagChip"));
            chip->setContentsMargins(10, 4, 10, 4);
            chip->setStyleSheet(QStringLiteral("#ClientTagChip { background: %1; border-radius: 8px; }")
                                    .arg(scheme.secondaryContainer.name()));
            wrap->addWidget(chip);
        }
        column->addWidget(tags);
    }
    if (client.quickbooksSyncStatus) {
        column->addSpacing(16);
        auto* line = new QFrame(body);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.outlineVariant.name()));
        column->addWidget(line);
        column->addSpacing(12);
        auto* row = new QHBoxLayout;
        std::optional<QDateTime> synced;
        if (client.quickbooksLastSyncedAt) synced = client.quickbooksLastSyncedAt->toQDateTime();
        row->addWidget(new QuickBooksSyncRow(client.quickbooksSyncStatus, synced, false, body), 1);
        if (client.quickbooksCustomerId) {
            auto* view = new QPushButton(glyphIcon(Glyph::openInNew, 16, scheme.primary),
                                         uiText(&L::viewOnQuickbooks, "View on QuickBooks"), body);
            view->setProperty("hmVariant", QStringLiteral("text"));
            QObject::connect(view, &QPushButton::clicked, view, [copy] { openClientOnQuickBooks(copy); });
            row->addWidget(view);
        }
        column->addLayout(row);
    }
    auto* card = new SectionCard(SectionCardOptions{}, body);
    card->setObjectName(QStringLiteral("ClientHeaderCard"));
    return card;
}

QWidget* buildClientLockedBanner(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new QLabel(content);
    icon->setPixmap(glyphPixmap(Glyph::lockOutline, 20, scheme.error));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    const QColor ink = scheme.onErrorContainer;
    column->addWidget(plainLabel(uiText(&L::clientLocked, "Client Locked"), TextRole::titleSmall, content,
                                 ink, QFont::DemiBold));
    if (client.lockedReason && !client.lockedReason->isEmpty()) {
        auto* reason = plainLabel(*client.lockedReason, TextRole::bodyMedium, content, ink);
        reason->setWordWrap(true);
        column->addWidget(reason);
    }
    if (client.lockedByUser) column->addWidget(byLine(client.lockedByUser, content, ink));
    row->addLayout(column, 1);
    auto* banner = new GlassAlert(content, scheme.error);
    banner->setObjectName(QStringLiteral("ClientLockedBanner"));
    return banner;
}

QWidget* buildClientInactiveBanner(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor ink = scheme.onSurfaceVariant;
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new QLabel(content);
    icon->setPixmap(glyphPixmap(Glyph::personOff, 20, ink));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(plainLabel(uiText(&L::clientInactive, "Inactive Client"), TextRole::titleSmall, content,
                                 {}, QFont::DemiBold));
    const bool hasReason = client.deactivationReason && !client.deactivationReason->isEmpty();
    auto* reason = plainLabel(hasReason ? *client.deactivationReason
                                        : uiText(&L::clientInactiveDescription, "This client is inactive."),
                              TextRole::bodyMedium, content, ink);
    reason->setWordWrap(true);
    column->addWidget(reason);
    if (client.deactivatedByUser) column->addWidget(byLine(client.deactivatedByUser, content, ink));
    row->addLayout(column, 1);
    if (context.canEdit) {
        auto* reactivate = new QPushButton(glyphIcon(Glyph::person, 18, scheme.primary),
                                           uiText(&L::reactivateClient, "Reactivate Client"), content);
        reactivate->setObjectName(QStringLiteral("BannerReactivateButton"));
        reactivate->setProperty("hmVariant", QStringLiteral("text"));
        QPointer<QWidget> page(context.page);
        state::ProviderContainer* container = context.container;
        const Client copy = client;
        QObject::connect(reactivate, &QPushButton::clicked, reactivate, [page, container, copy] {
            if (page) reactivateClientFromPage(page, *container, copy);
        });
        row->addWidget(reactivate, 0, Qt::AlignVCenter);
    }
    auto* banner = new GlassAlert(content, ink);
    banner->setObjectName(QStringLiteral("ClientInactiveBanner"));
    return banner;
}

}  // namespace hm
