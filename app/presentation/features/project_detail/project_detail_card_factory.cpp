#include "presentation/features/project_detail/project_detail_card_factory.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/crm/communication_logs_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/lazy_section.h"
#include "presentation/common/cards/tabbed_section_card.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/email_log_section.h"
#include "presentation/features/project_billing/project_billing_card.h"
#include "presentation/features/project_detail/project_activity_photos_section.h"
#include "presentation/features/project_detail/project_chat_card.h"
#include "presentation/features/project_detail/project_contracts_section.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/project_detail/project_history_list.h"
#include "presentation/features/project_detail/project_install_sign_offs_section.h"
#include "presentation/features/project_detail/project_notes_card.h"
#include "presentation/features/project_detail/stage_indicator.h"
#include "presentation/features/project_detail/stage_warnings_banner.h"
#include "presentation/features/project_phases/project_phases_card.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;
using Id = ProjectDetailCardId;

QToolButton* cardTabAction(char16_t icon, const QString& tooltip, std::function<void()> onPress) {
    auto* button = new QToolButton;
    button->setIcon(glyphIcon(icon, 20, AppTheme::current().scheme.onSurfaceVariant));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    QObject::connect(button, &QToolButton::clicked, button, [onPress] { onPress(); });
    return button;
}

// A card another part of the application places here: named after the card, empty until then.
QWidget* projectCardSlot(Id id, QWidget* parent) {
    auto* slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("ProjectCardSlot_") + projectDetailCardName(id));
    slot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    slot->setFixedHeight(0);
    return slot;
}

QWidget* progressCard(const ProjectCardContext& context, QWidget* parent) {
    state::ProviderContainer& container = *context.container;
    const QString id = context.project.id;
    StageIndicatorHooks stripHooks;
    stripHooks.onMoveStage = context.moveStage;
    stripHooks.askMoveOptions = context.scope.hooks.askMoveOptions;
    stripHooks.push = context.scope.hooks.push;
    QList<TabbedSectionTab> tabs;
    tabs << TabbedSectionTab{uiText(&L::progress, "Progress"), ProjectGlyph::donutLarge,
                             new StageIndicator(container, context.project, stripHooks), nullptr};
    tabs << TabbedSectionTab{uiText(&L::emailLog, "Email Log"), Glyph::emailOutline,
                             new EmailLogSection(container, id, std::nullopt, true),
                             cardTabAction(Glyph::refresh, uiText(&L::refresh, "Refresh"), [&container, id] {
                                 container.invalidate(projectEmailLogsProvider(id));
                             })};
    tabs << TabbedSectionTab{
        uiText(&L::history, "History"), Glyph::history, new ProjectHistoryList(container, id),
        cardTabAction(Glyph::refresh, uiText(&L::refresh, "Refresh"),
                      [&container, id] { container.invalidate(projectAuditLogsProvider(id)); })};
    auto* card = new TabbedSectionCard(tabs, 0, false, parent);
    card->setObjectName(QStringLiteral("ProjectProgressCard"));
    return card;
}

QWidget* scheduleBlock(const ProjectCardContext& context, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("ProjectScheduleBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new StageWarningsBanner(context.scope, context.summary, context.switchTab, block));
    column->addWidget(projectCardSlot(Id::schedule, block));
    return block;
}

QWidget* contractsCard(const ProjectCardContext& context, QWidget* parent) {
    state::ProviderContainer& container = *context.container;
    const ProjectActionScope scope = context.scope;
    const QString id = context.project.id;
    return new LazySection(
        [&container, scope, id]() -> QWidget* {
            QList<TabbedSectionTab> tabs;
            tabs << TabbedSectionTab{
                uiText(&L::contracts, "Contracts"), Glyph::description,
                new ProjectContractsSection(container, id, scope.hooks),
                cardTabAction(Glyph::add, uiText(&L::newContract, "New Contract"),
                              [scope] { createProjectContract(scope, &SelectContractTemplateDialog::ask); })};
            tabs << TabbedSectionTab{uiText(&L::installSignOff, "Install Sign-Off"),
                                     ProjectGlyph::assignmentTurnedIn,
                                     new ProjectInstallSignOffsSection(container, id), nullptr};
            auto* card = new TabbedSectionCard(tabs);
            card->setObjectName(QStringLiteral("ProjectContractsCard"));
            return card;
        },
        QStringLiteral("contracts_signoffs"), parent);
}

QWidget* filesCard(const ProjectCardContext& context, QWidget* parent) {
    QList<TabbedSectionTab> tabs;
    tabs << TabbedSectionTab{
        uiText(&L::photos, "Photos"), ProjectGlyph::photoLibrary,
        new ProjectActivityPhotosSection(*context.container, context.project.id, context.scope.hooks),
        nullptr};
    auto* card = new TabbedSectionCard(tabs, 0, false, parent);
    card->setObjectName(QStringLiteral("ProjectFilesCard"));
    return card;
}

}  // namespace

QWidget* makeProjectCard(ProjectDetailCardId id, const ProjectCardContext& context, QWidget* parent) {
    switch (id) {
        case Id::progressTimeline:
            return progressCard(context, parent);
        case Id::notes:
            return new ProjectNotesCard(context, parent);
        case Id::chat:
            return new ProjectChatCard(context, parent);
        case Id::schedule:
            return scheduleBlock(context, parent);
        case Id::phases:
            if (context.project.phases.empty()) return nullptr;
            return new ProjectPhasesCard(*context.container, context.project.id, parent);
        case Id::billing: {
            state::ProviderContainer& container = *context.container;
            const QString projectId = context.project.id;
            return new LazySection(
                [&container, projectId] { return new ProjectBillingCard(container, projectId); },
                QStringLiteral("billing"), parent);
        }
        case Id::contractsSignOffs:
            return contractsCard(context, parent);
        case Id::files:
            return filesCard(context, parent);
        case Id::checklists:
            return nullptr;
        case Id::drawing:
        case Id::inventory:
        case Id::aiVisualizer:
            return projectCardSlot(id, parent);
    }
    return nullptr;
}

}  // namespace hm
