#include "presentation/features/project_phases/project_phases_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/project_phases_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/project_phases/edit_phase_dialog.h"
#include "presentation/features/project_phases/phase_plan.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kPhasesCardGlyph = 0xe0b6;  // call_split
constexpr quint32 kPhasesBlue = 0xFF2196F3;

QCoro::Task<bool> askRemovePhase(QWidget* context, QString name) {
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(
        context, uiText(&L::delete_, "Delete"), uiTexts().deletePhaseConfirm(name));
    co_return answer == true;
}

}  // namespace

ProjectPhasesCard::ProjectPhasesCard(state::ProviderContainer& container, QString projectId, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)), confirm_(askRemovePhase) {
    setObjectName(QStringLiteral("projectPhasesCard"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(0, 0, 0, 0);
    watcher_ = new state::Watcher(this);
    const auto redraw = [this](const auto&) { render(); };
    watcher_->watch(container_, projectDetailProvider(projectId_), redraw);
    watcher_->watch(container_, financialVisibilityProvider, redraw);
    watcher_->watch(container_, userSettingsProvider, redraw);
    render();
}

void ProjectPhasesCard::reload() {
    container_.invalidate(projectDetailProvider(projectId_));
}

void ProjectPhasesCard::render() {
    clearLayoutLater(body_);
    const auto value = container_.read(projectDetailProvider(projectId_));
    const Project* project = value.valueOrNull();
    const bool shown = project && !project->phases.empty();
    // Never shown on its own as a window: only a card placed on a page comes back into view.
    if (!shown || parentWidget()) setVisible(shown);
    if (!shown) return;
    const SectionFormats formats = SectionFormats::read(container_);
    const std::vector<JobAreaSummary> areas =
        project->jobAreas ? project->jobAreas->areas : std::vector<JobAreaSummary>{};
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    bool first = true;
    QPointer<ProjectPhasesCard> self(this);
    for (const ProjectPhase& phase : project->phases) {
        if (!first) {
            auto* divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background:%1;").arg(scheme.outlineVariant.name()));
            rows->addWidget(divider);
        }
        first = false;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("phaseRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* name = new QLabel(phase.name);
        name->setObjectName(QStringLiteral("phaseRowName"));
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        styleLabel(name, TextRole::bodyMedium, {}, 600);
        texts->addWidget(name);
        auto* meta = new QHBoxLayout;
        StatusBadgeOptions badge;
        badge.label = phase.kanbanStage ? phase.kanbanStage->name : phase.stage;
        badge.size = BadgeSize::small;
        badge.tone = QColor::fromRgba(phase.kanbanStage ? phase.kanbanStage->color() : kPhasesBlue);
        auto* stage = new StatusBadge(badge);
        stage->setObjectName(QStringLiteral("phaseRowStage"));
        meta->addWidget(stage);
        auto* subtitle = new QLabel(phaseSubtitle(phase, areas));
        subtitle->setObjectName(QStringLiteral("phaseRowSubtitle"));
        styleLabel(subtitle, TextRole::labelSmall, scheme.onSurfaceVariant);
        meta->addWidget(subtitle, 1);
        texts->addLayout(meta);
        line->addLayout(texts, 1);
        auto* total = new QLabel(formats.amount(phase.total));
        total->setObjectName(QStringLiteral("phaseRowTotal"));
        styleLabel(total, TextRole::bodyMedium, {}, 600);
        line->addWidget(total);
        auto* edit = new QToolButton;
        edit->setObjectName(QStringLiteral("phaseRowEdit"));
        edit->setAutoRaise(true);
        edit->setToolTip(uiText(&L::edit, "Edit"));
        edit->setIcon(glyphIcon(Glyph::edit, 18, scheme.onSurfaceVariant));
        const Project job = *project;
        connect(edit, &QToolButton::clicked, this, [this, self, phase, job] {
            if (self) EditPhaseDialog::show(container_, this, phase, job);
        });
        line->addWidget(edit);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("phaseRowDelete"));
        remove->setAutoRaise(true);
        remove->setToolTip(uiText(&L::delete_, "Delete"));
        remove->setIcon(glyphIcon(Glyph::deleteOutline, 18, scheme.onSurfaceVariant));
        connect(remove, &QToolButton::clicked, this, [this, self, phase] {
            if (self) removePhase(phase);
        });
        line->addWidget(remove);
        rows->addWidget(row);
    }
    SectionCardOptions options;
    options.title = uiText(&L::phasesTitle, "Phases");
    options.icon = kPhasesCardGlyph;
    options.accent = QColor::fromRgba(kPhasesBlue);
    QColor tint = QColor::fromRgba(kPhasesBlue);
    tint.setAlphaF(AppTheme::current().isDark() ? 0.18 : 0.10);
    options.background = tint;
    body_->addWidget(new SectionCard(std::move(options), list));
}

QCoro::Task<> ProjectPhasesCard::removePhase(ProjectPhase phase) {
    QPointer<ProjectPhasesCard> self(this);
    const bool confirmed = co_await confirm_(this, phase.name);
    if (!confirmed || !self) co_return;
    try {
        auto actions = container_.notifier(projectPhaseActionsProvider);
        auto call = actions->remove(projectId_, phase.id);
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, uiText(&L::phaseDeleted, "Phase removed"));
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

}  // namespace hm
