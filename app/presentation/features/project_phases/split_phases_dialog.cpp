#include "presentation/features/project_phases/split_phases_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/project_phases_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/responsive_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kSplitPhasesGlyph = 0xe0b6;  // call_split

}  // namespace

SplitPhasesDialog::SplitPhasesDialog(state::ProviderContainer& container, const Project& project,
                                     QWidget* parent)
    : QDialog(parent), container_(container), projectId_(project.id), plan_(SplitPhasesPlan::start(project)) {
    setObjectName(QStringLiteral("splitPhasesDialog"));
    const QString title =
        plan_.adding ? uiText(&L::addPhase, "Add phase") : uiText(&L::splitIntoPhases, "Split into phases");
    setWindowTitle(title);
    const int windowWidth = parent && parent->window() ? parent->window()->width() : 1000;
    if (const std::optional<int> width = ResponsiveDialog::widthFor(windowWidth)) setMinimumWidth(*width);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto* titleLine = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(glyphPixmap(kSplitPhasesGlyph, 22, scheme.primary));
    titleLine->addWidget(icon);
    auto* titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("splitPhasesTitle"));
    styleLabel(titleLabel, TextRole::titleLarge, {}, 600);
    titleLine->addWidget(titleLabel, 1);
    column->addLayout(titleLine);
    auto* hint = new QLabel(uiText(&L::splitPhasesHint,
                                   "This stays one job: phases do not become separate jobs. Each phase gets "
                                   "its own card that moves through "
                                   "the Kanban and bills on its own, while the job details stay in a single "
                                   "place. Areas you leave unchecked "
                                   "become an automatic phase."));
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(hint);
    drafts_ = new QVBoxLayout;
    drafts_->setSpacing(16);
    column->addLayout(drafts_);
    add_ = new QPushButton(uiText(&L::addPhase, "Add phase"));
    add_->setObjectName(QStringLiteral("splitPhasesAddDraft"));
    add_->setProperty("hmVariant", QStringLiteral("text"));
    add_->setIcon(glyphIcon(Glyph::add, 18, scheme.primary));
    connect(add_, &QPushButton::clicked, this, [this] { addDraft(); });
    column->addWidget(add_, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel_);
    submit_ = new QPushButton(title);
    submit_->setObjectName(QStringLiteral("splitPhasesSubmit"));
    submit_->setProperty("hmVariant", QStringLiteral("filled"));
    connect(submit_, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(submit_);
    column->addLayout(actions);
    render();
}

QCoro::Task<std::optional<bool>> SplitPhasesDialog::show(state::ProviderContainer& container,
                                                         QWidget* context, Project project) {
    auto* dialog = new SplitPhasesDialog(container, project, context);
    const int result = co_await runDialog(dialog);
    co_return result == QDialog::Accepted ? std::optional<bool>(true) : std::nullopt;
}

void SplitPhasesDialog::addDraft() {
    plan_.drafts << PhaseDraft{};
    render();
}

void SplitPhasesDialog::removeDraft(int index) {
    if (plan_.drafts.size() < 2 || index < 0 || index >= plan_.drafts.size()) return;
    plan_.drafts.removeAt(index);
    render();
}

void SplitPhasesDialog::setDraftName(int index, const QString& name) {
    plan_.drafts[index].name = name;
    refreshButtons();
}

void SplitPhasesDialog::setAreaChecked(int index, const QString& areaId, bool checked) {
    QStringList& ids = plan_.drafts[index].areaIds;
    if (checked && !ids.contains(areaId)) ids << areaId;
    if (!checked) ids.removeAll(areaId);
    render();
}

void SplitPhasesDialog::refreshButtons() {
    add_->setEnabled(!submitting_);
    cancel_->setEnabled(!submitting_);
    submit_->setEnabled(!submitting_ && plan_.canSubmit());
    submit_->setText(submitting_    ? QStringLiteral("…")
                     : plan_.adding ? uiText(&L::addPhase, "Add phase")
                                    : uiText(&L::splitIntoPhases, "Split into phases"));
}

void SplitPhasesDialog::render() {
    clearLayoutLater(drafts_);
    for (int i = 0; i < plan_.drafts.size(); ++i) drafts_->addWidget(draftRow(i));
    refreshButtons();
}

QWidget* SplitPhasesDialog::draftRow(int index) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const PhaseDraft& draft = plan_.drafts[index];
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("phaseDraftRow"));
    box->setStyleSheet(QStringLiteral("#phaseDraftRow{border:1px solid %1;border-radius:%2px;}")
                           .arg(scheme.outlineVariant.name())
                           .arg(int(12 * AppTheme::current().radius.scale)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    auto* nameLine = new QHBoxLayout;
    auto* name = new QLineEdit(draft.name);
    name->setObjectName(QStringLiteral("phaseDraftName"));
    name->setPlaceholderText(uiText(&L::phaseName, "Phase name"));
    connect(name, &QLineEdit::textChanged, this,
            [this, index](const QString& text) { setDraftName(index, text); });
    nameLine->addWidget(name, 1);
    if (plan_.drafts.size() >= 2) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("phaseDraftRemove"));
        remove->setAutoRaise(true);
        remove->setToolTip(uiText(&L::delete_, "Delete"));
        remove->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
        connect(remove, &QToolButton::clicked, this, [this, index] { removeDraft(index); });
        nameLine->addWidget(remove);
    }
    column->addLayout(nameLine);
    const QSet<QString> taken = plan_.takenBy(index);
    for (const JobAreaSummary& area : plan_.areas) {
        const QString id = *area.id;
        auto* tile = new QWidget;
        auto* tileColumn = new QVBoxLayout(tile);
        tileColumn->setContentsMargins(0, 0, 0, 0);
        tileColumn->setSpacing(0);
        auto* check = new QCheckBox(area.name);
        check->setObjectName(QStringLiteral("phaseDraftArea"));
        check->setProperty("areaId", id);
        check->setChecked(draft.areaIds.contains(id));
        check->setEnabled(!taken.contains(id) && !submitting_);
        connect(check, &QCheckBox::toggled, this,
                [this, index, id](bool checked) { setAreaChecked(index, id, checked); });
        tileColumn->addWidget(check);
        QString subtitle;
        QColor colour = scheme.onSurfaceVariant;
        if (plan_.ownerByAreaId.contains(id)) {
            subtitle = uiTexts().currentlyInPhase(plan_.ownerByAreaId.value(id));
            colour = scheme.primary;
        } else if (area.materialName) {
            subtitle = *area.materialName;
        }
        if (!subtitle.isEmpty()) {
            auto* label = new QLabel(subtitle);
            label->setObjectName(QStringLiteral("phaseDraftAreaSubtitle"));
            label->setTextFormat(Qt::PlainText);
            label->setContentsMargins(26, 0, 0, 0);
            styleLabel(label, TextRole::labelSmall, colour);
            tileColumn->addWidget(label);
        }
        column->addWidget(tile);
    }
    return box;
}

QCoro::Task<> SplitPhasesDialog::submit() {
    if (submitting_ || !plan_.canSubmit()) co_return;
    QPointer<SplitPhasesDialog> self(this);
    submitting_ = true;
    refreshButtons();
    QList<NewProjectPhase> entries;
    for (const PhaseDraft& draft : plan_.drafts)
        entries << NewProjectPhase{draft.areaIds, draft.name.trimmed(), {}, {}};
    try {
        auto actions = container_.notifier(projectPhaseActionsProvider);
        auto call = actions->split(projectId_, entries, plan_.movesExistingArea());
        co_await std::move(call);
        if (!self) co_return;
        SnackBarHelper::showSuccess(parentWidget() ? parentWidget() : this,
                                    uiText(&L::phasesCreated, "Phases created"));
        accept();
        co_return;
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (!self) co_return;
    submitting_ = false;
    refreshButtons();
}

}  // namespace hm
