#include "presentation/features/project_files/project_file_picker_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

// Every file of a tree, folders first in their order, each file named with its folder path.
void collect(const ProjectFolder& folder, const QString& prefix, QList<ProjectFile>& out) {
    const QString path = prefix + folder.name + QStringLiteral(" / ");
    for (const ProjectFolder& child : folder.children) collect(child, path, out);
    for (ProjectFile file : folder.files) {
        file.name = path + file.name;
        out.append(file);
    }
}

QList<ProjectFile> filesOf(const ProjectFilesResponse& tree) {
    QList<ProjectFile> files;
    for (const ProjectFolder& folder : tree.folders) collect(folder, QString(), files);
    for (const ProjectFile& file : tree.files) files.append(file);
    return files;
}

QString rowText(const ProjectFile& file) {
    if (!file.humanSize || file.humanSize->isEmpty()) return file.name;
    return file.name + QStringLiteral(" · ") + *file.humanSize;
}

}  // namespace

ProjectFilePickerDialog::ProjectFilePickerDialog(std::shared_ptr<CrmRepository> repository,
                                                 std::optional<QString> projectId,
                                                 std::optional<QString> clientId, QList<ProjectFile> selected,
                                                 QWidget* parent)
    : QDialog(parent)
    , repository_(std::move(repository))
    , projectId_(std::move(projectId))
    , clientId_(std::move(clientId))
    , selected_(std::move(selected)) {
    setObjectName(QStringLiteral("ProjectFilePickerDialog"));
    setWindowTitle(uiText(&L::attachFiles, "Attach files"));
    setMinimumSize(460, 420);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    auto* head = new QHBoxLayout;
    auto* glyph = new QLabel(this);
    glyph->setPixmap(glyphPixmap(Glyph::attachFile, 24, scheme.primary));
    head->addWidget(glyph);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    head->addWidget(title, 1);
    layout->addLayout(head);

    body_ = new QStackedWidget(this);
    auto* loading = new QWidget;
    (new QVBoxLayout(loading))->addWidget(new AppLoader(32, {}, {}, loading), 0, Qt::AlignCenter);
    body_->addWidget(loading);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("pickerFiles"));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    body_->addWidget(list_);
    layout->addWidget(body_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setObjectName(QStringLiteral("pickerCancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    confirm_ = new QPushButton(uiText(&L::attachFiles, "Attach files"), this);
    confirm_->setObjectName(QStringLiteral("pickerConfirm"));
    confirm_->setProperty("hmVariant", QStringLiteral("filled"));
    confirm_->setEnabled(false);
    connect(confirm_, &QPushButton::clicked, this, [this] {
        answer_ = checked();
        accept();
    });
    buttons->addWidget(confirm_);
    layout->addLayout(buttons);
}

ProjectFilePickerDialog::~ProjectFilePickerDialog() {
    *alive_ = false;
}

QCoro::Task<void> ProjectFilePickerDialog::load() {
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<CrmRepository> repository = repository_;
    const std::optional<QString> projectId = projectId_;
    const std::optional<QString> clientId = clientId_;
    loading_ = true;
    body_->setCurrentIndex(0);
    confirm_->setEnabled(false);
    QList<ProjectFile> offered;
    std::exception_ptr failure;
    try {
        if (projectId) {
            const QString id = *projectId;
            const ProjectFilesResponse tree = co_await repository->getProjectFiles(id);
            offered.append(filesOf(tree));
        }
        if (clientId) {
            FileOwner owner;
            owner.clientId = clientId;
            const QString none;
            const ProjectFilesResponse tree = co_await repository->getProjectFiles(none, owner);
            offered.append(filesOf(tree));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    loading_ = false;
    if (failure) {
        showFailure(friendlyErrorMessage(failure));
        co_return;
    }
    fill(offered);
}

void ProjectFilePickerDialog::fill(const QList<ProjectFile>& offered) {
    QSet<QString> chosenIds;
    for (const ProjectFile& file : selected_) chosenIds.insert(file.id);
    // The files already chosen come first, as they were; then whatever else is offered, once per id.
    files_ = selected_;
    QSet<QString> listed = chosenIds;
    for (const ProjectFile& file : offered) {
        if (listed.contains(file.id)) continue;
        listed.insert(file.id);
        files_.append(file);
    }
    list_->clear();
    const QIcon icon = glyphIcon(Glyph::insertDriveFile, 20, AppTheme::current().scheme.onSurfaceVariant);
    for (const ProjectFile& file : files_) {
        auto* item = new QListWidgetItem(icon, rowText(file), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(chosenIds.contains(file.id) ? Qt::Checked : Qt::Unchecked);
    }
    if (files_.isEmpty()) {
        auto* empty = new QListWidgetItem(uiText(&L::noFilesYet, "No files yet"), list_);
        empty->setFlags(Qt::NoItemFlags);
    }
    body_->setCurrentWidget(list_);
    confirm_->setEnabled(true);
}

void ProjectFilePickerDialog::showFailure(const QString& message) {
    if (failure_) {
        body_->removeWidget(failure_);
        failure_->deleteLater();
    }
    ErrorStateOptions options;
    options.message = message;
    options.compact = true;
    options.onRetry = [this] { load(); };
    failure_ = new ErrorState(options);
    body_->addWidget(failure_);
    body_->setCurrentWidget(failure_);
}

QList<ProjectFile> ProjectFilePickerDialog::checked() const {
    QList<ProjectFile> chosen;
    for (int row = 0; row < files_.size() && row < list_->count(); ++row)
        if (list_->item(row)->checkState() == Qt::Checked) chosen.append(files_[row]);
    return chosen;
}

QCoro::Task<std::optional<QList<ProjectFile>>> ProjectFilePickerDialog::show(
    QWidget* context, state::ProviderContainer& container, std::optional<QString> projectId,
    std::optional<QString> clientId, QList<ProjectFile> selected) {
    std::shared_ptr<CrmRepository> repository = container.read(crmRepositoryProvider());
    QPointer<ProjectFilePickerDialog> dialog = new ProjectFilePickerDialog(
        std::move(repository), std::move(projectId), std::move(clientId), std::move(selected), context);
    dialog->load();
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

}  // namespace hm
