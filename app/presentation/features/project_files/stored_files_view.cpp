#include "presentation/features/project_files/stored_files_view.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_files/file_list_tile.h"
#include "presentation/features/project_files/project_staged_files.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
using L = AppLocalizations;
}

StoredFilesView::StoredFilesView(state::ProviderContainer& container, StoredFilesOwner owner,
                                 StoredFilesViewOptions options, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , owner_(std::move(owner))
    , options_(std::move(options))
    , body_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("storedFilesView"));
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(4);
    if (!options_.pickPaths)
        options_.pickPaths = [](QWidget* context) { return QFileDialog::getOpenFileNames(context); };
    render();
    reload();
}

QCoro::Task<void> StoredFilesView::reload() {
    QPointer<StoredFilesView> self(this);
    loading_ = true;
    render();
    const auto repository = container_.read(crmRepositoryProvider());
    const QString projectId = owner_.projectId;
    const FileOwner owner = owner_.owner;
    std::optional<ProjectFilesResponse> loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await repository->getProjectFiles(projectId, owner);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    loading_ = false;
    error_ = failure ? std::optional<QString>(friendlyErrorMessage(failure)) : std::nullopt;
    if (loaded) files_ = *loaded;
    render();
}

QCoro::Task<void> StoredFilesView::upload() {
    if (uploading_) co_return;
    const QStringList paths = options_.pickPaths(this);
    const QList<StagedFile> read = ProjectStagedFiles::readLocalFiles(paths, ProjectStagedFiles::maxFiles);
    if (read.isEmpty()) co_return;
    QList<UploadFile> uploads;
    for (const StagedFile& file : read) uploads.append(UploadFile{file.bytes, file.name});
    QPointer<StoredFilesView> self(this);
    uploading_ = true;
    render();
    const auto repository = container_.read(crmRepositoryProvider());
    const QString projectId = owner_.projectId;
    const FileOwner owner = owner_.owner;
    std::exception_ptr failure;
    try {
        co_await repository->uploadProjectFiles(uploads, projectId, owner);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    uploading_ = false;
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        render();
        co_return;
    }
    co_await reload();
}

void StoredFilesView::render() {
    clearLayoutLater(body_);
    const HmColors& colors = hmColors(this);
    if (loading_) {
        body_->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
    } else if (error_) {
        auto* message = new QLabel(*error_);
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        styleLabel(message, TextRole::bodySmall, colors[u"danger"]);
        body_->addWidget(message);
        auto* retry = new QPushButton(uiText(&L::retry, "Retry"));
        retry->setFlat(true);
        connect(retry, &QPushButton::clicked, this, [this] { reload(); });
        body_->addWidget(retry, 0, Qt::AlignLeft);
    } else if (files_.folders.empty() && files_.files.empty()) {
        auto* none = new QLabel(uiText(&L::noFilesYet, "No files yet"));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(0, 8, 0, 8);
        styleLabel(none, TextRole::bodySmall, colors[u"muted"]);
        body_->addWidget(none);
    } else {
        for (const ProjectFolder& folder : files_.folders) addFolder(folder, 0);
        for (const ProjectFile& file : files_.files) addFile(file, 0);
    }
    if (!options_.allowUpload) return;
    auto* upload = new QPushButton(
        glyphIcon(Glyph::cloudUpload, 18, colors[u"primary"]),
        uploading_ ? uiText(&L::uploading, "Uploading...") : uiText(&L::uploadFiles, "Upload files"));
    upload->setObjectName(QStringLiteral("storedFilesUpload"));
    upload->setEnabled(!uploading_ && !loading_);
    connect(upload, &QPushButton::clicked, this, [this] { this->upload(); });
    body_->addWidget(upload, 0, Qt::AlignLeft);
}

void StoredFilesView::addFolder(const ProjectFolder& folder, int depth) {
    const HmColors& colors = hmColors(this);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(depth * 20, 2, 0, 2);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::folder, 18, colors[u"primary"]).pixmap(18, 18));
    line->addWidget(icon);
    auto* name = new QLabel(folder.name);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::bodyMedium, {}, QFont::DemiBold);
    line->addWidget(name, 1);
    const qint64 count =
        folder.totalFilesCount.value_or(folder.filesCount.value_or(qint64(folder.files.size())));
    auto* counted = new QLabel(QString::number(count));
    styleLabel(counted, TextRole::labelSmall, colors[u"muted"]);
    line->addWidget(counted);
    body_->addWidget(row);
    for (const ProjectFolder& child : folder.children) addFolder(child, depth + 1);
    for (const ProjectFile& file : folder.files) addFile(file, depth + 1);
}

void StoredFilesView::addFile(const ProjectFile& file, int depth) {
    const HmColors& colors = hmColors(this);
    const QString shownName = file.originalName.isEmpty() ? file.name : file.originalName;
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(depth * 20, 2, 0, 2);
    const QColor typeColor = FileListTile::fileColor(shownName);
    auto* icon = new QLabel;
    icon->setPixmap(
        glyphIcon(FileListTile::fileIcon(shownName), 18, typeColor.isValid() ? typeColor : colors[u"muted"])
            .pixmap(18, 18));
    line->addWidget(icon);
    // A button shows "&" as written instead of taking it as a shortcut mark.
    auto* name = new QPushButton(QString(shownName).replace(u'&', QStringLiteral("&&")));
    name->setFlat(true);
    name->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 0; }"));
    const QUrl url(file.url);
    const bool web = url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http");
    name->setEnabled(web);
    if (web) {
        name->setCursor(Qt::PointingHandCursor);
        const auto open = options_.openLink;
        connect(name, &QPushButton::clicked, this, [open, url] {
            if (open) open(url);
        });
    }
    line->addWidget(name, 1);
    const QString size =
        file.humanSize ? *file.humanSize : (file.size ? FileListTile::humanSize(*file.size) : QString());
    if (!size.isEmpty()) {
        auto* sized = new QLabel(size);
        styleLabel(sized, TextRole::labelSmall, colors[u"muted"]);
        line->addWidget(sized);
    }
    body_->addWidget(row);
}

}  // namespace hm
