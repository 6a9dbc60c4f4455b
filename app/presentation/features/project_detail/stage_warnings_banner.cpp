#include "presentation/features/project_detail/stage_warnings_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/state/crm/project_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString warningActionLabel(const QString& action) {
    if (action == u"create_invoice") return uiText(&L::newInvoice, "New Invoice");
    if (action == u"collect_deposit") return uiText(&L::collectDepositAction, "Collect deposit");
    if (action == u"create_quote") return uiText(&L::newEstimate, "New Estimate");
    if (action == u"build_budget") return uiText(&L::jobStepBuildBudget, "Build the budget");
    if (action == u"build_schedule") return uiText(&L::jobStepBuildSchedule, "Build the schedule");
    if (action == u"open_daily_log") return uiText(&L::jobStepOpenDailyLog, "Open the daily log");
    if (action == u"open_punch_list") return uiText(&L::jobStepOpenPunchList, "Open the punch list");
    return uiText(&L::schedule, "Schedule");
}

char16_t warningActionIcon(const QString& action) {
    if (action == u"create_invoice") return Glyph::receipt;
    if (action == u"collect_deposit") return Glyph::payments;
    if (action == u"build_budget") return ProjectGlyph::wallet;
    if (action == u"build_schedule") return Glyph::timeline;
    if (action == u"open_daily_log") return ProjectGlyph::note;
    if (action == u"open_punch_list") return ProjectGlyph::checklist;
    return Glyph::add;
}

}  // namespace

std::vector<StageWarning> shownStageWarnings(const std::vector<StageWarning>& warnings) {
    std::vector<StageWarning> shown;
    for (const StageWarning& warning : warnings)
        if (!warning.met || warning.skipped) shown.push_back(warning);
    return shown;
}

StageWarningsBanner::StageWarningsBanner(ProjectActionScope scope, std::optional<ProjectSummary> summary,
                                         std::function<void(const QString&)> switchTab, QWidget* parent)
    : QWidget(parent), scope_(std::move(scope)), switchTab_(std::move(switchTab)) {
    setObjectName(QStringLiteral("StageWarningsBanner"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
    if (summary) {
        render(summary->stageWarnings);
        return;
    }
    auto follow = [this](const state::AsyncValue<ProjectSummary>& value) {
        render(value.valueOrNull() ? value.valueOrNull()->stageWarnings : std::vector<StageWarning>{});
    };
    watch_ = std::make_unique<state::ProviderSubscription>(
        scope_.container->listen(projectSummaryProvider(scope_.projectId), follow));
    follow(scope_.container->read(projectSummaryProvider(scope_.projectId)));
}

StageWarningsBanner::~StageWarningsBanner() {
    if (watch_) watch_->close();
}

void StageWarningsBanner::render(const std::vector<StageWarning>& warnings) {
    clearLayoutLater(column_);
    const std::vector<StageWarning> shown = shownStageWarnings(warnings);
    tiles_ = static_cast<int>(shown.size());
    for (const StageWarning& warning : shown) column_->addWidget(tile(warning));
    if (!shown.empty()) column_->addSpacing(16);
    setVisible(!shown.empty());
}

QWidget* StageWarningsBanner::tile(const StageWarning& warning) {
    const bool dark = AppTheme::current().scheme.brightness == Brightness::dark;
    const bool overridden = warning.met && warning.skipped;
    const QColor tint = overridden ? QColor(0x4C, 0xAF, 0x50) : QColor(0xFF, 0xC1, 0x07);
    const QColor accent = dark ? tint : overridden ? QColor(0x38, 0x8E, 0x3C) : QColor(0xFF, 0x8F, 0x00);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* icon = new QLabel(content);
    icon->setPixmap(glyphPixmap(overridden ? Glyph::checkCircle : ProjectGlyph::warning, 20, accent));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QString kind = uiTexts().jobStepLabel(warning.type, warning.met);
    if (kind.isEmpty()) kind = warning.label;
    auto* line = new QLabel(content);
    line->setObjectName(QStringLiteral("StageWarningText"));
    line->setWordWrap(true);
    line->setTextFormat(Qt::RichText);
    QString html;
    if (warning.stageName && !warning.stageName->isEmpty())
        html = QStringLiteral("<span style=\"color:%1; font-weight:700; font-size:12px;\">%2: </span>")
                   .arg(accent.name(), warning.stageName->toHtmlEscaped());
    html += QStringLiteral("<span style=\"font-weight:500;\">%1</span>").arg(kind.toHtmlEscaped());
    line->setText(html);
    texts->addWidget(line);
    if (overridden) {
        auto* how = new QLabel(warning.skipMode == u"no_scheduling"
                                   ? uiText(&L::noSchedulingRequired, "No scheduling required")
                                   : uiText(&L::markedAsCompleted, "Marked as completed"),
                               content);
        QFont italic = how->font();
        italic.setItalic(true);
        how->setFont(italic);
        how->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
        texts->addWidget(how);
    }
    row->addLayout(texts, 1);
    if (!overridden && warning.action && !warning.action->isEmpty()) {
        const QString action = *warning.action;
        const QColor orange(0xFF, 0x6F, 0x00);
        auto* button = new QPushButton(glyphIcon(warningActionIcon(action), 16, orange),
                                       warningActionLabel(action), content);
        button->setObjectName(QStringLiteral("StageWarningAction"));
        button->setFlat(true);
        button->setProperty("hmVariant", QStringLiteral("text"));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: transparent; color: %1; border: none; padding: 4px 8px; }")
                .arg(orange.name()));
        connect(button, &QPushButton::clicked, this, [this, action] { runAction(action); });
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    if (warning.reqKey) {
        auto* more = new QToolButton(content);
        more->setObjectName(QStringLiteral("StageWarningMenu"));
        more->setAutoRaise(true);
        more->setIcon(glyphIcon(ProjectGlyph::moreVert, 18,
                                overridden ? QColor(0x2E, 0x7D, 0x32) : QColor(0xFF, 0x8F, 0x00)));
        const StageWarning copy = warning;
        connect(more, &QToolButton::clicked, this, [this, more, copy, overridden] {
            QMenu menu(more);
            if (overridden) {
                menu.addAction(glyphIcon(ProjectGlyph::undo, 18, AppTheme::current().scheme.onSurface),
                               uiText(&L::undo, "Undo"))
                    ->setData(QStringLiteral("undo"));
            } else {
                menu.addAction(glyphIcon(Glyph::checkCircle, 18, AppTheme::current().scheme.onSurface),
                               uiText(&L::markAsCompleted, "Mark as Completed"))
                    ->setData(QStringLiteral("completed"));
                menu.addAction(glyphIcon(Glyph::eventBusy, 18, AppTheme::current().scheme.onSurface),
                               uiText(&L::markAsNoSchedulingRequired, "Mark as no scheduling required"))
                    ->setData(QStringLiteral("no_scheduling"));
            }
            QAction* chosen = menu.exec(more->mapToGlobal(QPoint(0, more->height())));
            if (chosen) overrideRequirement(copy, chosen->data().toString());
        });
        row->addWidget(more, 0, Qt::AlignVCenter);
    }
    return new GlassAlert(content, tint, QMargins(12, 10, 8, 10), std::nullopt, {}, 12, this);
}

void StageWarningsBanner::runAction(const QString& action) {
    StageWarningHooks hooks = scope_.warningHooks();
    const QPointer<StageWarningsBanner> self(this);
    const auto switchTab = switchTab_;
    hooks.switchTab = [self, switchTab](const QString& tab) {
        if (self && switchTab) switchTab(tab);
    };
    runStageWarningAction(*scope_.container, scope_.projectId, action, std::move(hooks));
}

void StageWarningsBanner::overrideRequirement(const StageWarning& warning, const QString& value) {
    if (!warning.reqKey) return;
    ProjectActionScope scope = scope_;
    scope.page = this;
    project_actions::skipRequirement(scope, *warning.reqKey,
                                     value == u"undo" ? std::nullopt : std::optional<QString>(value));
}

}  // namespace hm
