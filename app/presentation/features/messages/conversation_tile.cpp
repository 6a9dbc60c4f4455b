#include "presentation/features/messages/conversation_tile.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/models/project/project_enums.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/icons/stage_glyph.h"
#include "presentation/common/images/company_avatar.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/role_badge.h"
#include "presentation/features/messages/visitor_chips_strip.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QString conversationStageLabel(ProjectStage stage, const AppLocalizations& t) {
    switch (stage) {
        case ProjectStage::lead:
            return t.projectStageLead();
        case ProjectStage::design:
            return t.projectStageDesign();
        case ProjectStage::quoted:
            return t.projectStageQuoted();
        case ProjectStage::approved:
            return t.projectStageApproved();
        case ProjectStage::production:
            return t.projectStageProduction();
        case ProjectStage::installation:
            return t.projectStageInstallation();
        case ProjectStage::completed:
            return t.closed();
        case ProjectStage::cancelled:
            return t.requisitionStatusCancelled();
        case ProjectStage::lost:
            return t.projectStageLost();
    }
    return QString();
}

QLabel* tileChip(const QString& text, const QColor& fill, const QColor& ink, QWidget* parent) {
    auto* chip = new QLabel(text, parent);
    chip->setTextFormat(Qt::PlainText);
    QFont font = textFont(TextRole::labelSmall, QFont::DemiBold);
    chip->setFont(font);
    chip->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: 1px 6px; }")
            .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb)));
    return chip;
}

QLabel* mutedLine(const QString& text, const QColor& ink, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(label, TextRole::labelSmall, ink);
    // Long names give way to the row's width rather than widening the list.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QLabel* keepWidth(QLabel* label) {
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

}  // namespace

ConversationTile::ConversationTile(const Conversation& conversation, bool showRoleBadge, bool selected,
                                   std::function<void()> onTap, std::function<void()> onArchive,
                                   QWidget* parent)
    : QWidget(parent), conversation_(conversation), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("conversationTile"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground);
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const Conversation& c = conversation_;
    const bool isProject = c.type == ConversationType::project;
    const bool isGroup = c.type == ConversationType::group;
    const bool deleted = c.projectDeleted;
    const bool liveChat = c.source == ConversationSource::widgetChat;
    const bool unread = c.unreadCount > 0;
    const ConversationDisplayInfo display = ConversationDisplayInfo::of(c, t);
    title_ = display.name;
    const Message* latest = chat::latestMessageOf(c);
    preview_ = ConversationDisplayInfo::lastMessagePreview(latest, t);

    QColor highlight = scheme.primary;
    highlight.setAlphaF(0.08);
    setStyleSheet(QStringLiteral("#conversationTile { background: %1; border-bottom: 1px solid %2; }")
                      .arg(selected ? highlight.name(QColor::HexArgb) : QStringLiteral("transparent"),
                           scheme.outlineVariant.name()));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(10);
    QWidget* avatar = nullptr;
    if (isGroup) {
        avatar = new UserAvatar(c.avatarUrl.value_or(QString()), display.name, 20, this);
    } else if (!isProject) {
        avatar = new CompanyAvatar(display.avatarUrl.value_or(QString()), display.name, 24, this);
    } else if (deleted) {
        auto* off = new QLabel(this);
        off->setFixedSize(40, 40);
        off->setAlignment(Qt::AlignCenter);
        off->setPixmap(glyphIcon(Glyph::close, 20, scheme.onSurfaceVariant).pixmap(20, 20));
        off->setStyleSheet(QStringLiteral("background: %1; border-radius: 20px;")
                               .arg(scheme.surfaceContainerHighest.name()));
        avatar = off;
    } else {
        const auto& client = c.project && c.project->client ? c.project->client : std::nullopt;
        const QString clientName =
            client ? client->displayName.value_or(client->name.value_or(display.name)) : display.name;
        avatar =
            new UserAvatar(client ? client->avatarUrl.value_or(QString()) : QString(), clientName, 20, this);
    }
    row->addWidget(avatar, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(4);
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("tileTitle"));
    name->setTextFormat(Qt::PlainText);
    name->setText(display.name);
    styleLabel(name, TextRole::titleSmall, scheme.onSurface, unread ? QFont::Bold : QFont::Normal);
    name->setMinimumWidth(24);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLine->addWidget(name, 1);
    if (isProject && c.project && c.project->code)
        titleLine->addWidget(
            tileChip(*c.project->code, scheme.surfaceContainerHighest, scheme.onSurfaceVariant, this));
    if (liveChat)
        titleLine->addWidget(
            tileChip(t.liveChat(), scheme.tertiaryContainer, scheme.onTertiaryContainer, this));
    if (deleted) {
        titleLine->addWidget(
            tileChip(t.projectDeleted(), scheme.errorContainer, scheme.onErrorContainer, this));
    } else if (showRoleBadge && c.otherUserRole) {
        titleLine->addSpacing(4);
        titleLine->addWidget(new RoleBadge(*c.otherUserRole, this));
    }
    if (latest && latest->createdAt) {
        auto* time = mutedLine(MessageBubble::timeStamp(latest->createdAt->toQDateTime()),
                               unread ? scheme.primary : scheme.onSurfaceVariant, this);
        time->setObjectName(QStringLiteral("tileTime"));
        keepWidth(time);
        titleLine->addWidget(time);
    }
    column->addLayout(titleLine);

    if (isProject && c.project && !deleted) {
        const std::optional<ProjectStage> stage =
            c.project->stage ? enumFromJsonValue<ProjectStage>(c.project->stage->toStdString())
                             : std::nullopt;
        const std::optional<QString> stageLabel =
            c.project->stageLabel ? c.project->stageLabel
            : stage               ? std::optional<QString>(conversationStageLabel(*stage, t))
                                  : std::nullopt;
        const auto& client = c.project->client;
        const std::optional<QString> clientName =
            client ? (client->displayName ? client->displayName : client->name) : std::nullopt;
        if (stageLabel || clientName) {
            auto* context = new QHBoxLayout;
            context->setSpacing(3);
            const QColor stageColor = stage ? QColor::fromRgba(hm::stageColor(*stage)) : scheme.outline;
            if (stageLabel) {
                auto* icon = new QLabel(this);
                icon->setPixmap(glyphIcon(stage ? stageGlyph(*stage) : Glyph::infoOutline, 10, stageColor)
                                    .pixmap(10, 10));
                context->addWidget(icon);
                auto* label = mutedLine(*stageLabel, stageColor, this);
                label->setFont(textFont(TextRole::labelSmall, QFont::DemiBold));
                context->addWidget(keepWidth(label));
            }
            if (stageLabel && clientName)
                context->addWidget(keepWidth(mutedLine(QStringLiteral(" · "), scheme.outline, this)));
            if (clientName) {
                auto* person = new QLabel(this);
                person->setPixmap(
                    glyphIcon(Glyph::personOutline, 10, scheme.onSurfaceVariant).pixmap(10, 10));
                context->addWidget(person);
                context->addWidget(mutedLine(*clientName, scheme.onSurfaceVariant, this), 1);
            }
            if (c.project->isOverdue) {
                auto* overdue = new QLabel(this);
                overdue->setPixmap(glyphIcon(Glyph::warningAmber, 12, scheme.error).pixmap(12, 12));
                context->addSpacing(6);
                context->addWidget(overdue);
            }
            column->addLayout(context);
        }
    }
    if (!isProject && c.piece) {
        auto* piece =
            mutedLine(t.aboutPiece() + QStringLiteral(": ") + c.piece->title, scheme.onSurfaceVariant, this);
        column->addWidget(piece);
    }
    auto* previewLine = new QHBoxLayout;
    auto* preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("tilePreview"));
    preview->setTextFormat(Qt::PlainText);
    preview->setText(preview_.simplified());
    preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    styleLabel(preview, TextRole::bodyMedium, unread ? scheme.onSurface : scheme.onSurfaceVariant,
               unread ? QFont::Medium : QFont::Normal);
    previewLine->addWidget(preview, 1);
    if (unread) {
        auto* count = new QLabel(QString::number(c.unreadCount), this);
        count->setObjectName(QStringLiteral("tileUnread"));
        count->setFixedHeight(20);
        count->setAlignment(Qt::AlignCenter);
        count->setFont(textFont(TextRole::labelMedium, QFont::Bold));
        count->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 9px; padding: 1px 8px; }")
                .arg(scheme.primary.name(), scheme.onPrimary.name()));
        previewLine->addWidget(count);
    }
    if (onArchive) {
        auto* archive = new QToolButton(this);
        archive->setObjectName(QStringLiteral("archiveConversation"));
        archive->setAutoRaise(true);
        archive->setIcon(glyphIcon(Glyph::archive, 16, scheme.onSurfaceVariant));
        archive->setIconSize(QSize(16, 16));
        archive->setFixedSize(24, 24);
        archive->setToolTip(t.archive());
        connect(archive, &QToolButton::clicked, this, [onArchive] { onArchive(); });
        previewLine->addWidget(archive);
    }
    column->addLayout(previewLine);
    if (liveChat) {
        auto* visitor = new VisitorChipsStrip(c, false, this);
        if (!visitor->chips().isEmpty()) column->addWidget(visitor);
    }
    row->addLayout(column, 1);

    if (deleted) {
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0.6);
        setGraphicsEffect(fade);
    }
}

void ConversationTile::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace hm
