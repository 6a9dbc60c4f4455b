#include "presentation/features/projects_board/move_stage_email_section.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/crm/stage_email_state.h"
#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects_board/move_stage_choices.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr quint32 kEmailWarningAmber = 0xFFFFA000;
constexpr quint32 kEmailQuoteAmber = 0xFFFFC107;

QLabel* emailSectionText(const QString& text, TextRole role, const QColor& color, QWidget* parent,
                         int weight = 0) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    styleLabel(label, role, color, weight);
    return label;
}

QString emailFormPath(const QString& templateId) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), templateId);
    return QStringLiteral("/settings/workflow-email-templates/form?") + query.toString(QUrl::FullyEncoded);
}

}  // namespace

QString MoveStageEmailSection::destination(const StageTransitionPreview& preview,
                                           const std::optional<QString>& clientEmail) {
    if (preview.emailNotification && preview.emailNotification->clientEmail &&
        !preview.emailNotification->clientEmail->isEmpty())
        return *preview.emailNotification->clientEmail;
    if (preview.sendEmail && preview.sendEmail->recipientEmail &&
        !preview.sendEmail->recipientEmail->isEmpty())
        return *preview.sendEmail->recipientEmail;
    return clientEmail.value_or(QString());
}

bool MoveStageEmailSection::missingEstimate(const StageTransitionPreview& preview) {
    const QString subject = preview.sendEmail ? preview.sendEmail->subject.value_or(QString()) : QString();
    const bool hasQuote = preview.quoteInfo && preview.quoteInfo->hasQuote;
    return subject.contains(QStringLiteral("Quote #")) && !hasQuote;
}

QList<WorkflowEmailTemplateOption> MoveStageEmailSection::eligibleTemplates(
    const QList<WorkflowEmailTemplateOption>& all) {
    QList<WorkflowEmailTemplateOption> eligible;
    QStringList slugs;
    for (const WorkflowEmailTemplateOption& option : all) {
        if (option.triggerEvent != u"stage_changed" && option.triggerEvent != u"custom") continue;
        if (slugs.contains(option.slug)) continue;
        slugs << option.slug;
        eligible << option;
    }
    return eligible;
}

MoveStageEmailSection::MoveStageEmailSection(state::ProviderContainer& container, MoveStageChoices& choices,
                                             const MoveStageRequest& request,
                                             std::optional<StageTransitionPreview> preview,
                                             MoveStageEmailHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), choices_(choices), request_(request), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("moveStageEmailSection"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(6);
    if (choices_.emailConfigured) {
        // Nothing about the stage's e-mail shows until its preview is there.
        if (preview) buildDetails(*preview);
    } else {
        buildOneOff();
    }
}

MoveStageEmailSection::~MoveStageEmailSection() {
    if (templatesWatch_) templatesWatch_->close();
}

QWidget* MoveStageEmailSection::destinationLines(const QString& address) {
    const HmColors& colors = hmColors(this);
    auto* box = new QWidget(this);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(4);
    if (address.isEmpty()) {
        const QColor amber = QColor::fromRgba(kEmailWarningAmber);
        auto* icon = new QLabel(box);
        icon->setPixmap(glyphPixmap(Glyph::warningAmber, 14, amber));
        first->addWidget(icon);
        QLabel* text = emailSectionText(uiTexts().noClientEmail(), TextRole::bodySmall, amber, box, 500);
        text->setObjectName(QStringLiteral("moveStageNoClientEmail"));
        first->addWidget(text, 1);
        lines->addLayout(first);
        return box;
    }
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::emailOutline, 14, colors[u"muted"]));
    first->addWidget(icon);
    first->addWidget(
        emailSectionText(uiTexts().emailWillBeSentTo(), TextRole::bodySmall, colors[u"muted"], box), 1);
    lines->addLayout(first);
    QLabel* shown = emailSectionText(address, TextRole::bodySmall, colors[u"ink"], box, 600);
    shown->setObjectName(QStringLiteral("moveStageEmailDestination"));
    shown->setContentsMargins(20, 0, 0, 0);
    lines->addWidget(shown);
    return box;
}

QWidget* MoveStageEmailSection::squareButton(char16_t glyph, const QString& tip,
                                             std::function<void()> action) {
    const HmColors& colors = hmColors(this);
    auto* button = new QToolButton(this);
    button->setIcon(glyphIcon(glyph, 18, colors[u"ink"]));
    button->setIconSize(QSize(18, 18));
    button->setMinimumSize(36, 36);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 8px; }")
                              .arg(AppColors::css(colors[u"surface-2"])));
    connect(button, &QToolButton::clicked, this, std::move(action));
    return button;
}

void MoveStageEmailSection::buildDetails(const StageTransitionPreview& preview) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    layout_->addWidget(destinationLines(destination(preview, request_.clientEmail)));
    const QString subject = preview.sendEmail ? preview.sendEmail->subject.value_or(QString()) : QString();
    if (!subject.isEmpty()) {
        QLabel* line = emailSectionText(t.emailSubject() + QStringLiteral(": ") + subject,
                                        TextRole::bodySmall, colors[u"muted"], this);
        line->setObjectName(QStringLiteral("moveStageEmailSubject"));
        QFont italic = line->font();
        italic.setItalic(true);
        line->setFont(italic);
        line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2 + 2);
        layout_->addWidget(line);
    }
    if (missingEstimate(preview)) {
        const QColor amber = QColor::fromRgba(kEmailQuoteAmber);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel(content);
        icon->setPixmap(glyphPixmap(Glyph::warningAmber, 16, QColor::fromRgba(0xFF8C5A00)));
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(emailSectionText(t.noQuoteYetWarning(), TextRole::bodySmall, colors[u"ink"], content),
                       1);
        auto* generate =
            new QPushButton(glyphIcon(Glyph::receipt, 14, colors[u"ink"]), t.generateQuote(), content);
        generate->setObjectName(QStringLiteral("moveStageGenerateQuote"));
        generate->setFlat(true);
        generate->setCursor(Qt::PointingHandCursor);
        const QString projectId = request_.projectId;
        connect(generate, &QPushButton::clicked, this, [hooks = hooks_, projectId] {
            // The job stays where it is: the dialog closes without a move, then the estimate opens.
            if (hooks.cancelMove) hooks.cancelMove();
            QTimer::singleShot(0, [push = hooks.push, projectId] {
                QUrlQuery query;
                query.addQueryItem(QStringLiteral("projectId"), projectId);
                if (push) push(QStringLiteral("/quotes/create?") + query.toString(QUrl::FullyEncoded));
            });
        });
        row->addWidget(generate, 0, Qt::AlignVCenter);
        auto* alert = new GlassAlert(content, amber, QMargins(10, 8, 10, 8), std::nullopt, {}, 8, this);
        alert->setObjectName(QStringLiteral("moveStageQuoteWarning"));
        layout_->addWidget(alert);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* preview_ =
        new QPushButton(glyphIcon(Glyph::visibility, 14, colors[u"ink"]), t.previewNotification(), this);
    preview_->setObjectName(QStringLiteral("moveStagePreviewNotification"));
    connect(preview_, &QPushButton::clicked, this, [this] {
        if (hooks_.preview) hooks_.preview(std::nullopt, std::nullopt);
    });
    buttons->addWidget(preview_);
    if (preview.sendEmail && preview.sendEmail->templateId) {
        auto* edit = new QPushButton(glyphIcon(Glyph::edit, 14, colors[u"ink"]), t.editTemplate(), this);
        edit->setObjectName(QStringLiteral("moveStageEditTemplate"));
        connect(edit, &QPushButton::clicked, this, [push = hooks_.push, id = *preview.sendEmail->templateId] {
            if (push) push(emailFormPath(id));
        });
        buttons->addWidget(edit);
    }
    buttons->addStretch(1);
    layout_->addLayout(buttons);
}

void MoveStageEmailSection::buildOneOff() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    if (request_.clientEmail && !request_.clientEmail->isEmpty()) {
        layout_->addWidget(destinationLines(*request_.clientEmail));
        layout_->addSpacing(8);
    }
    templatesWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(workflowEmailTemplatesProvider, [this](const auto&) {
            if (hooks_.rebuild) QTimer::singleShot(0, this, [rebuild = hooks_.rebuild] { rebuild(); });
        }));
    const state::AsyncValue<QList<WorkflowEmailTemplateOption>> templates =
        container_.read(workflowEmailTemplatesProvider);
    if (!templates.hasValue()) {
        if (!templates.hasError()) {
            auto* loading = new QProgressBar(this);
            loading->setRange(0, 0);
            loading->setTextVisible(false);
            loading->setFixedHeight(3);
            layout_->addWidget(loading);
        }
        return;
    }
    const QList<WorkflowEmailTemplateOption> eligible = eligibleTemplates(templates.value());
    std::optional<WorkflowEmailTemplateOption> chosen;
    for (const WorkflowEmailTemplateOption& option : eligible)
        if (choices_.emailTemplateSlug && option.slug == *choices_.emailTemplateSlug) chosen = option;
    // A chosen template that left the list no longer goes with the move.
    if (!chosen) choices_.emailTemplateSlug.reset();
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    if (eligible.isEmpty()) {
        QLabel* fallback = emailSectionText(t.useDefault(), TextRole::bodySmall, colors[u"muted"], this);
        QFont italic = fallback->font();
        italic.setItalic(true);
        fallback->setFont(italic);
        row->addWidget(fallback, 1);
    } else {
        auto* picker = new QComboBox(this);
        picker->setObjectName(QStringLiteral("moveStageEmailTemplate"));
        picker->setToolTip(t.emailTemplateOptional());
        picker->addItem(t.useDefault(), QString());
        for (const WorkflowEmailTemplateOption& option : eligible) picker->addItem(option.name, option.slug);
        picker->setCurrentIndex(chosen ? std::max(0, picker->findData(chosen->slug)) : 0);
        connect(picker, &QComboBox::activated, this, [this, picker] {
            const QString slug = picker->currentData().toString();
            choices_.emailTemplateSlug = slug.isEmpty() ? std::nullopt : std::optional<QString>(slug);
            if (hooks_.rebuild) QTimer::singleShot(0, this, [rebuild = hooks_.rebuild] { rebuild(); });
        });
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(
            emailSectionText(t.emailTemplateOptional(), TextRole::labelSmall, colors[u"muted"], this));
        column->addWidget(picker);
        row->addLayout(column, 1);
    }
    const std::optional<QString> templateId = chosen ? std::optional<QString>(chosen->id) : std::nullopt;
    const std::optional<QString> templateSlug = chosen ? std::optional<QString>(chosen->slug) : std::nullopt;
    row->addWidget(squareButton(Glyph::visibility, t.previewNotification(),
                                [this, templateId, templateSlug] {
                                    if (hooks_.preview) hooks_.preview(templateId, templateSlug);
                                }),
                   0, Qt::AlignBottom);
    const auto manage = [this, templateId] {
        const QString path =
            templateId ? emailFormPath(*templateId) : QStringLiteral("/settings/workflow-email-templates");
        state::ProviderContainer* container = &container_;
        if (!hooks_.pushThen) return;
        // The templates may have changed on that screen.
        hooks_.pushThen(path, [container] { container->invalidate(workflowEmailTemplatesProvider); });
    };
    row->addWidget(squareButton(templateId ? Glyph::edit : Glyph::settings,
                                templateId ? t.editTemplate() : t.manageTemplates(), manage),
                   0, Qt::AlignBottom);
    layout_->addLayout(row);
}

}  // namespace hm
