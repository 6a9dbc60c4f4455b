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

constexpr char16_t kAssociateProjectGlyph = 0xe2c8;  // drive_file_move

constexpr char16_t kAssociatedGlyph = 0xe92d;     // check_circle_outline
constexpr char16_t kProjectPickerGlyph = 0xe2c7;  // folder

// A job as the picker lists it: its code and title, or the title alone.
QString associatePickerTitle(const Project& project) {
    const QString title = localizedTitle(project, projectTexts());
    if (project.code && !project.code->isEmpty()) return *project.code + QStringLiteral(" · ") + title;
    return title;
}

// The client's jobs (the first 200); the chosen job's id, or none when the dialog was left.
QCoro::Task<std::optional<QString>> pickClientProject(state::ProviderContainer& container, QWidget* context,
                                                      QString clientId) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("associateProjectPicker"));
    dialog->setWindowTitle(uiText(&L::selectProject, "Select Job"));
    dialog->setMinimumWidth(380);
    auto* column = new QVBoxLayout(dialog);
    auto* status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("associateProjectStatus"));
    status->setAlignment(Qt::AlignCenter);
    status->setText(QStringLiteral("…"));
    column->addWidget(status);
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("associateProjectList"));
    list->hide();
    column->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    auto chosen = std::make_shared<std::optional<QString>>();
    // One tap picks the job.
    QObject::connect(list, &QListWidget::itemClicked, dialog, [dialog, chosen](QListWidgetItem* item) {
        *chosen = item->data(Qt::UserRole).toString();
        dialog->accept();
    });
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    auto* watcher = new state::Watcher(dialog);
    watcher->watch(container, projectsListProvider(ProjectsListKey{QString(), clientId, 200}),
                   [status, list, muted](const state::AsyncValue<QList<Project>>& value) {
                       const QList<Project>* projects = value.valueOrNull();
                       if (value.isLoading() && !projects) return;
                       list->clear();
                       // A failed read reads as no jobs: there is nothing to pick either way.
                       const bool none = !projects || projects->isEmpty() || value.hasError();
                       status->setVisible(none);
                       list->setVisible(!none);
                       status->setText(uiText(&L::noProjectsForClient, "No jobs for this client"));
                       if (none) return;
                       for (const Project& project : *projects) {
                           auto* item = new QListWidgetItem(glyphIcon(kProjectPickerGlyph, 18, muted),
                                                            associatePickerTitle(project));
                           item->setData(Qt::UserRole, project.id);
                           list->addItem(item);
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
    if (associated_) {
        // Done: a plain label in the primary colour, no longer a button.
        setIcon(glyphIcon(kAssociatedGlyph, 16, scheme.primary));
        setText(uiText(&L::documentAssociatedWithProject, "Document associated with the job"));
        setFlat(true);
        setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}")
                          .arg(scheme.primary.name()));
        setEnabled(false);
        return;
    }
    setIcon(glyphIcon(kAssociateProjectGlyph, 18, scheme.primary));
    setText(busy_ ? QStringLiteral("…") : uiText(&L::associateToProject, "Associate to job"));
    setEnabled(!busy_);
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
