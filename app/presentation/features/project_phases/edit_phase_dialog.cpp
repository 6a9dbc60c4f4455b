#include "presentation/features/project_phases/edit_phase_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/project_phases_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_phases/phase_plan.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
using L = AppLocalizations;
}

EditPhaseDialog::EditPhaseDialog(state::ProviderContainer& container, const Project& project,
                                 ProjectPhase phase, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , projectId_(project.id)
    , phase_(std::move(phase))
    , areas_(phaseAreasOf(project))
    , ownerByAreaId_(phaseOwnersByArea(project.phases, phase_.id))
    , areaIds_(phase_.areaIds) {
    setObjectName(QStringLiteral("editPhaseDialog"));
    setWindowTitle(phase_.name);
    setFixedWidth(440);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(phase_.name);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    column->addWidget(title);
    name_ = new QLineEdit(phase_.name);
    name_->setObjectName(QStringLiteral("editPhaseName"));
    name_->setPlaceholderText(uiText(&L::phaseName, "Phase name"));
    connect(name_, &QLineEdit::textChanged, this, [this] { render(); });
    column->addWidget(name_);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVisible(!areas_.empty());
    auto* holder = new QWidget;
    areaList_ = new QVBoxLayout(holder);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel_);
    save_ = new QPushButton(uiText(&L::save, "Save"));
    save_->setObjectName(QStringLiteral("editPhaseSave"));
    save_->setProperty("hmVariant", QStringLiteral("filled"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(save_);
    column->addLayout(actions);
    render();
}

QCoro::Task<> EditPhaseDialog::show(state::ProviderContainer& container, QWidget* context, ProjectPhase phase,
                                    Project project) {
    co_await runDialog(new EditPhaseDialog(container, project, std::move(phase), context));
}

void EditPhaseDialog::setAreaChecked(const QString& areaId, bool checked) {
    if (checked && !areaIds_.contains(areaId)) areaIds_ << areaId;
    if (!checked) areaIds_.removeAll(areaId);
    render();
}

void EditPhaseDialog::render() {
    name_->setEnabled(!saving_);
    cancel_->setEnabled(!saving_);
    save_->setEnabled(!saving_ && !name_->text().trimmed().isEmpty());
    save_->setText(saving_ ? QStringLiteral("…") : uiText(&L::save, "Save"));
    clearLayoutLater(areaList_);
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    for (const JobAreaSummary& area : areas_) {
        const QString id = *area.id;
        auto* check = new QCheckBox(area.name);
        check->setObjectName(QStringLiteral("editPhaseArea"));
        check->setProperty("areaId", id);
        check->setChecked(areaIds_.contains(id));
        check->setEnabled(!saving_);
        connect(check, &QCheckBox::toggled, this, [this, id](bool checked) { setAreaChecked(id, checked); });
        areaList_->addWidget(check);
        if (ownerByAreaId_.contains(id) && !areaIds_.contains(id)) {
            auto* owner = new QLabel(uiTexts().currentlyInPhase(ownerByAreaId_.value(id)));
            owner->setObjectName(QStringLiteral("editPhaseAreaOwner"));
            owner->setTextFormat(Qt::PlainText);
            owner->setContentsMargins(26, 0, 0, 0);
            styleLabel(owner, TextRole::labelSmall, muted);
            areaList_->addWidget(owner);
        }
    }
    areaList_->addStretch(1);
}

QCoro::Task<> EditPhaseDialog::save() {
    if (saving_ || name_->text().trimmed().isEmpty()) co_return;
    QPointer<EditPhaseDialog> self(this);
    saving_ = true;
    render();
    try {
        auto actions = container_.notifier(projectPhaseActionsProvider);
        auto call =
            actions->editPhase(projectId_, phase_.id, areaIds_, name_->text().trimmed(), phase_.shapeIds);
        co_await std::move(call);
        if (!self) co_return;
        SnackBarHelper::showSuccess(parentWidget() ? parentWidget() : this,
                                    uiText(&L::phaseUpdated, "Phase updated"));
        accept();
        co_return;
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (!self) co_return;
    saving_ = false;
    render();
}

}  // namespace hm
