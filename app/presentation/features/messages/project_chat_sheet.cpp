#include "presentation/features/messages/project_chat_sheet.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/json/enum_table.h"
#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/icons/stage_glyph.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_sheet_header.h"
#include "presentation/features/messages/visitor_chips_strip.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

struct JobVisitorRow {
    QString label;
    char16_t icon;
    const char* key;
};

QList<JobVisitorRow> jobVisitorRows(const AppLocalizations& t) {
    return {{t.visitorPageUrl(), Glyph::link, "page_url"},
            {t.visitorReferrer(), Glyph::northEast, "referrer"},
            {t.visitorIpAddress(), Glyph::language, "ip"},
            {t.visitorLocale(), Glyph::translate, "locale"},
            {QStringLiteral("User agent"), Glyph::desktop, "user_agent"}};
}

}  // namespace

QList<QPair<QString, QString>> ProjectChatSheet::visitorRows(const Conversation& chat) {
    QList<QPair<QString, QString>> rows;
    for (const JobVisitorRow& row : jobVisitorRows(uiTexts())) {
        const std::optional<QString> value = chat.visitorMetadataText(row.key);
        if (value && !value->isEmpty()) rows.append({row.label, *value});
    }
    return rows;
}

ProjectChatSheet::Params ProjectChatSheet::paramsFor(const Conversation& conversation, const QString& title) {
    Params params;
    params.projectId = conversation.projectId.value_or(QString());
    params.title = title;
    params.isProjectDeleted = conversation.projectDeleted;
    if (conversation.project) {
        const ConversationProject& project = *conversation.project;
        params.clientId = project.clientId;
        params.projectCode = project.code;
        params.projectStage = project.stage;
        params.projectStageLabel = project.stageLabel;
        params.isOverdue = project.isOverdue;
        if (project.client)
            params.clientName =
                project.client->displayName ? project.client->displayName : project.client->name;
    }
    if (conversation.source == ConversationSource::widgetChat) params.websiteChat = conversation;
    return params;
}

ProjectChatSheet::ProjectChatSheet(state::ProviderContainer& container, Params params,
                                   ChatInput::Hooks inputHooks, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("projectChatSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ChatScreen::Params chat;
    chat.thread = ChatScreen::Thread::jobTeam;
    chat.conversationId = params_.projectId;
    chat.conversationName = params_.title;
    chat.embedded = params_.embedded;
    chat.onClose = params_.onClose;
    chat.isProjectDeleted = params_.isProjectDeleted;
    chat.emptyIcon = Glyph::forum;
    chat.markFirstVisitorMessage = params_.websiteChat.has_value();
    chat.header = params_.header ? params_.header : [this](const ChatScreen::HeaderContext& context) {
        return buildHeader(context);
    };
    if (params_.websiteChat) {
        const Conversation visitor = *params_.websiteChat;
        chat.subHeader = [visitor](QWidget* parent) -> QWidget* {
            auto* strip = new VisitorChipsStrip(visitor, true, parent);
            strip->setContentsMargins(12, 4, 12, 4);
            return strip;
        };
    }
    chat_ = new ChatScreen(container, std::move(chat), std::move(inputHooks), this);
    chat_->setTypingListener([this](bool typing) {
        if (detailsLine_) detailsLine_->setVisible(!typing);
    });
    column->addWidget(chat_);
}

void ProjectChatSheet::showAsSheet(state::ProviderContainer& container, QWidget* window, Params params) {
    params.embedded = false;
    params.onClose = nullptr;
    params.header = nullptr;
    const QString title = params.title;
    chat_sheet_header::showSheet(new ProjectChatSheet(container, std::move(params)), window, title);
}

QWidget* ProjectChatSheet::buildHeader(const ChatScreen::HeaderContext& context) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    std::optional<ProjectStage> stage;
    if (params_.projectStage) stage = enumFromJsonValue<ProjectStage>(params_.projectStage->toStdString());
    const QColor stageInk = stage ? QColor::fromRgba(stageColor(*stage)) : scheme.primary;
    std::optional<QString> stageText = params_.projectStageLabel;
    if (!stageText && stage) stageText = projectStageLabel(*stage);
    const bool embedded = params_.embedded;
    const QString jobRoute = QStringLiteral("/projects/detail/") + params_.projectId;

    auto* header = new QWidget(context.parent);
    header->setObjectName(QStringLiteral("projectChatHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(6);
    auto* block = new QVBoxLayout;
    block->setSpacing(4);
    block->addWidget(chat_sheet_header::tag(Glyph::groups, t.teamChat(), scheme.primary, header), 0,
                     Qt::AlignLeft);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* icon = new QLabel(header);
    icon->setPixmap(glyphPixmap(stage ? stageGlyph(*stage) : Glyph::forum, 18, stageInk));
    titleRow->addWidget(icon);
    auto* title = new ElidedLabel(params_.title, header);
    title->setObjectName(QStringLiteral("chatTitle"));
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    titleRow->addWidget(title, 1);
    if (params_.projectCode && !params_.projectCode->isEmpty()) {
        std::function<void()> openJob;
        if (!params_.isProjectDeleted)
            openJob = [this, embedded, jobRoute] { chat_sheet_header::openRoute(this, embedded, jobRoute); };
        titleRow->addWidget(
            chat_sheet_header::codeChip(*params_.projectCode, t.projectDetails(), openJob, header));
    }
    block->addLayout(titleRow);

    auto* details = new QWidget(header);
    details->setObjectName(QStringLiteral("projectChatDetails"));
    auto* detailRow = new QHBoxLayout(details);
    detailRow->setContentsMargins(0, 0, 0, 0);
    detailRow->setSpacing(6);
    if (stageText) {
        auto* chip = new QLabel(*stageText, details);
        chip->setObjectName(QStringLiteral("projectChatStage"));
        chip->setTextFormat(Qt::PlainText);
        chip->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; padding: 1px 6px; "
                           "font-size: 11px; font-weight: 600; }")
                .arg(AppColors::css(AppColors::withAlpha(stageInk, 0.12)), stageInk.name()));
        detailRow->addWidget(chip);
    }
    const bool hasClient = params_.clientName && !params_.clientName->isEmpty();
    if (stageText && hasClient) {
        auto* dot = new QLabel(QStringLiteral("·"), details);
        styleLabel(dot, TextRole::bodySmall, scheme.outline);
        detailRow->addWidget(dot);
    }
    if (hasClient) {
        auto* person = new QLabel(details);
        person->setPixmap(glyphPixmap(Glyph::person, 14, scheme.onSurfaceVariant));
        detailRow->addWidget(person);
        auto* client = new ElidedLabel(*params_.clientName, details);
        client->setObjectName(QStringLiteral("projectChatClient"));
        styleLabel(client, TextRole::bodySmall, scheme.onSurfaceVariant);
        detailRow->addWidget(client, 1);
    }
    if (!stageText && !hasClient) {
        auto* plain = new QLabel(t.teamChat(), details);
        styleLabel(plain, TextRole::bodySmall, scheme.onSurfaceVariant);
        detailRow->addWidget(plain);
    }
    if (params_.isOverdue) {
        auto* warning = new QLabel(details);
        warning->setPixmap(glyphPixmap(Glyph::errorOutline, 14, scheme.error));
        detailRow->addWidget(warning);
        auto* overdue = new QLabel(t.overdue(), details);
        overdue->setObjectName(QStringLiteral("projectChatOverdue"));
        styleLabel(overdue, TextRole::bodySmall, scheme.error, QFont::DemiBold);
        detailRow->addWidget(overdue);
    }
    detailRow->addStretch(1);
    block->addWidget(details);
    detailsLine_ = details;
    context.typing->setParent(header);
    block->addWidget(context.typing);
    row->addLayout(block, 1);

    QToolButton* extra = nullptr;
    if (params_.websiteChat) {
        extra = chat_sheet_header::iconButton(Glyph::globe, t.visitorInfo(), "chatVisitorInfo", header);
        QObject::connect(extra, &QToolButton::clicked, header, [this] { showVisitorInfo(); });
    }
    chat_sheet_header::JobChatActions actions;
    actions.projectId = params_.projectId;
    actions.clientId = params_.clientId;
    actions.isProjectDeleted = params_.isProjectDeleted;
    actions.embedded = params_.embedded;
    actions.jobIcon = Glyph::folderOpen;
    actions.toggleSearch = context.toggleSearch;
    actions.onClose = params_.onClose;
    actions.extra = extra;
    chat_sheet_header::addJobChatActions(row, this, actions);
    return header;
}

void ProjectChatSheet::showVisitorInfo() {
    if (!params_.websiteChat) return;
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("jobVisitorSheet"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(t.visitorInfo());
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 16, 12, 20);
    auto* top = new QHBoxLayout;
    auto* globe = new QLabel(sheet);
    globe->setPixmap(glyphPixmap(Glyph::globe, 22, scheme.primary));
    top->addWidget(globe);
    auto* title = new QLabel(t.visitorInfo(), sheet);
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    top->addWidget(title, 1);
    QToolButton* close = chat_sheet_header::iconButton(Glyph::close, t.close(), "visitorSheetClose", sheet);
    connect(close, &QToolButton::clicked, sheet, &QDialog::accept);
    top->addWidget(close);
    column->addLayout(top);
    bool any = false;
    for (const JobVisitorRow& row : jobVisitorRows(t)) {
        const std::optional<QString> value = params_.websiteChat->visitorMetadataText(row.key);
        if (!value || value->isEmpty()) continue;
        column->addWidget(new InfoRow(row.label, *value, row.icon, {}, sheet));
        any = true;
    }
    if (!any) {
        auto* none = new QLabel(t.visitorInfoEmpty(), sheet);
        styleLabel(none, TextRole::bodyMedium, scheme.onSurfaceVariant);
        column->addWidget(none);
    }
    column->addStretch(1);
    sheet->setMinimumWidth(380);
    sheet->open();
}

}  // namespace hm
