#include "presentation/features/project_detail/quickbooks_associate_project_button.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/state/watcher.h"
#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/quickbooks_repository.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kAssociateProjectGlyph = 0xe157;  // link

// The client's jobs in a list; the chosen job's id, or none when the dialog was left.
QCoro::Task<std::optional<QString>> pickClientProject(state::ProviderContainer& container, QWidget* context,
                                                      QString clientId) {
    auto* dialog = new QDialog(context);
    dialog->setWindowTitle(uiText(&L::associateToProject, "Associate to job"));
    dialog->setMinimumWidth(380);
    auto* column = new QVBoxLayout(dialog);
    auto* status = new QLabel(dialog);
    column->addWidget(status);
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("associateProjectList"));
    column->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::currentRowChanged, buttons,
                     [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, dialog, &QDialog::accept);
    column->addWidget(buttons);
    auto chosen = std::make_shared<std::optional<QString>>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [list, chosen] {
        if (QListWidgetItem* item = list->currentItem()) *chosen = item->data(Qt::UserRole).toString();
    });
    auto* watcher = new state::Watcher(dialog);
    watcher->watch(container, projectsSearchProvider(ProjectsSearchKey{clientId, QString()}),
                   [status, list](const state::AsyncValue<QList<Project>>& value) {
                       if (const QList<Project>* projects = value.valueOrNull()) {
                           list->clear();
                           for (const Project& project : *projects) {
                               auto* item = new QListWidgetItem(displayLabel(project, projectTexts()));
                               item->setData(Qt::UserRole, project.id);
                               list->addItem(item);
                           }
                           status->setVisible(projects->isEmpty());
                           status->setText(uiText(&L::noProjectsForClient, "No jobs for this client"));
                       } else if (value.hasError()) {
                           status->setText(uiText(&L::errorLoadingProjects, "Error loading jobs"));
                       }
                   });
    co_await runDialog(dialog);
    co_return *chosen;
}

}  // namespace

QuickBooksAssociateProjectButton::QuickBooksAssociateProjectButton(state::ProviderContainer& container,
                                                                   QString entityType, QString entityId,
                                                                   QString clientId, PickProject pickProject,
                                                                   QWidget* parent)
    : QPushButton(parent)
    , container_(container)
    , entityType_(std::move(entityType))
    , entityId_(std::move(entityId))
    , clientId_(std::move(clientId))
    , pickProject_(std::move(pickProject)) {
    setObjectName(QStringLiteral("quickBooksAssociateProject"));
    setProperty("hmVariant", QStringLiteral("text"));
    if (!pickProject_) {
        pickProject_ = [&container = container_](QWidget* context, QString clientId) {
            return pickClientProject(container, context, std::move(clientId));
        };
    }
    connect(this, &QPushButton::clicked, this, [this] { run(); });
    refresh();
}

void QuickBooksAssociateProjectButton::refresh() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    setIcon(glyphIcon(kAssociateProjectGlyph, 16, scheme.primary));
    setText(associated_ ? uiText(&L::documentAssociatedWithProject, "Document associated with the job")
                        : uiText(&L::associateToProject, "Associate to job"));
    setEnabled(!busy_ && !associated_);
}

QCoro::Task<> QuickBooksAssociateProjectButton::run() {
    if (busy_ || associated_) co_return;
    QPointer<QuickBooksAssociateProjectButton> self(this);
    const std::optional<QString> projectId = co_await pickProject_(this, clientId_);
    if (!self || !projectId || projectId->isEmpty()) co_return;
    busy_ = true;
    refresh();
    try {
        // Held for the whole call: nothing else may keep the repository alive meanwhile.
        const auto repository = container_.read(quickBooksRepositoryProvider());
        auto call = repository->associateDocumentToProject(entityId_, entityType_, *projectId);
        co_await std::move(call);
        if (!self) co_return;
        associated_ = true;
        SnackBarHelper::showSuccess(
            this, uiText(&L::documentAssociatedWithProject, "Document associated with the job"));
        if (onAssociated_) onAssociated_();
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
    if (!self) co_return;
    busy_ = false;
    refresh();
}

}  // namespace hm
