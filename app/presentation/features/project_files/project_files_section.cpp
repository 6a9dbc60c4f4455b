#include "presentation/features/project_files/project_files_section.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/plain_scroll_area.h"
#include "presentation/common/media/file_drop_zone.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_files/file_list_tile.h"
#include "presentation/features/project_files/folder_list_tile.h"
#include "presentation/features/project_files/folder_name_dialog.h"
#include "presentation/features/project_files/folder_tree_node.h"
#include "presentation/features/project_files/project_files_glyphs.h"
#include "presentation/features/project_files/project_staged_files.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString filesText() {
    return uiText(&L::files, "Files");
}
QString uploadText() {
    return uiText(&L::uploadFiles, "Upload files");
}

QLabel* iconLabel(char16_t glyph, int size, const QColor& color) {
    auto* label = new QLabel;
    label->setPixmap(glyphPixmap(glyph, size, color));
    label->setFixedSize(size, size);
    return label;
}

QFrame* rule(bool vertical) {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("filesRule"));
    line->setStyleSheet(QStringLiteral("#filesRule { background: %1; border: none; }")
                            .arg(AppTheme::current().scheme.outlineVariant.name()));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

QToolButton* iconButton(const QString& objectName, char16_t glyph, const QString& tooltip, bool enabled) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    QIcon icon = glyphIcon(glyph, 20, scheme.primary);
    icon.addPixmap(glyphPixmap(glyph, 20, scheme.outline), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tooltip);
    button->setEnabled(enabled);
    return button;
}

// A scroll area that lets the card show through; `along` is the one direction it scrolls.
QScrollArea* seeThroughScroll(QWidget* body, Qt::Orientation along) {
    QScrollArea* scroll = plainScrollArea(body);
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    if (along == Qt::Vertical)
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

// Adds a pane of the wide layout to `split`: a header of an icon and `title` over a rule. Answers the
// pane's column, whose first item is the header row; the body goes below the rule.
QVBoxLayout* addPane(QHBoxLayout* split, const QString& objectName, char16_t glyph, QLabel* title,
                     int stretch) {
    auto* pane = new QWidget;
    pane->setObjectName(objectName);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 10, 12, 10);
    header->setSpacing(8);
    header->addWidget(iconLabel(glyph, 18, AppTheme::current().scheme.onSurfaceVariant));
    styleLabel(title, TextRole::labelLarge, {}, 600);
    header->addWidget(title, 1);
    column->addLayout(header);
    column->addWidget(rule(false));
    split->addWidget(pane, stretch);
    return column;
}

// A box that runs an action when clicked, unless it is disabled.
class TapBox : public QFrame {
public:
    explicit TapBox(std::function<void()> onTap) : onTap_(std::move(onTap)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (isEnabled() && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

ProjectFilesSection::ProjectFilesSection(ProjectStagedFiles& staged, QWidget* parent,
                                         ProjectFilesSectionHooks hooks)
    : QWidget(parent), staged_(staged), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProjectFilesSection"));
    if (!hooks_.askFolderName)
        hooks_.askFolderName = [](QWidget* context) { return FolderNameDialog::ask(context); };
    if (!hooks_.pickPaths)
        hooks_.pickPaths = [](QWidget* context) { return QFileDialog::getOpenFileNames(context); };
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* card = new SectionCard(SectionCardOptions{}, content_);
    FileDropZoneOptions drop;
    drop.onFilesDropped = [this](const QList<DroppedFile>& files) { staged_.handleDroppedFiles(files); };
    drop.enabled = staged_.canAddMoreFiles();
    drop.label = uiText(&L::dropFilesHere, "Drop files here");
    dropZone_ = new FileDropZone(card, drop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The card keeps its natural height; the form around it scrolls.
    layout->addWidget(dropZone_, 0, Qt::AlignTop);
    connect(&staged_, &ProjectStagedFiles::changed, this, [this] { rebuild(); });
    rebuild();
}

void ProjectFilesSection::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    rebuild();
}

QCoro::Task<void> ProjectFilesSection::createFolder() {
    QPointer<ProjectFilesSection> self(this);
    auto asking = hooks_.askFolderName(this);
    const std::optional<QString> name = co_await std::move(asking);
    if (!self || !name) co_return;
    staged_.createFolder(*name);
}

void ProjectFilesSection::pickFiles() {
    const int room = staged_.room();
    if (room <= 0) return;
    QPointer<ProjectFilesSection> self(this);
    const QStringList paths = hooks_.pickPaths(this);
    if (!self || paths.isEmpty()) return;
    staged_.stageFiles(ProjectStagedFiles::readLocalFiles(paths, room));
}

void ProjectFilesSection::rebuild() {
    auto* column = static_cast<QVBoxLayout*>(content_->layout());
    clearLayoutLater(column);
    dropZone_->setEnabledZone(staged_.canAddMoreFiles());
    const ColorScheme& scheme = AppTheme::current().scheme;
    column->addWidget(header());
    column->addSpacing(4);
    auto* helper = new QLabel(
        uiText(&L::projectFilesHelper, "Attach blueprints, photos, contracts, or other job documents"));
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(helper);
    column->addSpacing(4);
    auto* limits = new QWidget;
    auto* limitsRow = new QHBoxLayout(limits);
    limitsRow->setContentsMargins(0, 0, 0, 0);
    limitsRow->setSpacing(4);
    limitsRow->addWidget(iconLabel(Glyph::infoOutline, 14, scheme.onSurfaceVariant));
    auto* hint = new QLabel(uiText(&L::fileUploadTypes, "Images, PDF, Word, Excel, CAD, ZIP") +
                            QStringLiteral(" • ") + uiText(&L::fileUploadLimits, "Max. 50MB per file"));
    hint->setObjectName(QStringLiteral("filesLimitHint"));
    QFont small = textFont(TextRole::bodySmall);
    small.setPixelSize(11);
    hint->setFont(small);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
    limitsRow->addWidget(hint, 1);
    column->addWidget(limits);
    column->addSpacing(12);
    column->addWidget(wide_ ? wideLayout() : narrowLayout());
}

QWidget* ProjectFilesSection::header() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new DividerSectionHeader(filesText()), 1);
    const int total = staged_.totalFilesCount();
    if (total > 0) {
        auto* badge = new QLabel(QStringLiteral("%1/%2").arg(total).arg(ProjectStagedFiles::maxFiles));
        badge->setObjectName(QStringLiteral("filesCountBadge"));
        styleLabel(badge, TextRole::labelSmall, scheme.onPrimaryContainer, 700);
        badge->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: 2px 8px; }")
                .arg(scheme.primaryContainer.name()));
        row->addWidget(badge, 0, Qt::AlignVCenter);
    }
    auto* folder = iconButton(QStringLiteral("createFolderAction"), Glyph::createNewFolder,
                              uiText(&L::createFolder, "Create folder"), true);
    connect(folder, &QToolButton::clicked, this, [this] { createFolder(); });
    row->addWidget(folder);
    auto* upload = iconButton(QStringLiteral("uploadFilesAction"), Glyph::uploadFile, uploadText(),
                              staged_.canAddMoreFiles());
    connect(upload, &QToolButton::clicked, this, [this] { pickFiles(); });
    row->addWidget(upload);
    return bar;
}

QWidget* ProjectFilesSection::wideLayout() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("filesWideBox"));
    box->setFixedHeight(300);
    box->setStyleSheet(QStringLiteral("#filesWideBox { border: 1px solid %1; border-radius: 8px; }")
                           .arg(scheme.outlineVariant.name()));
    auto* split = new QHBoxLayout(box);
    split->setContentsMargins(1, 1, 1, 1);
    split->setSpacing(0);

    auto* foldersTitle = new QLabel(uiText(&L::folders, "Folders"));
    QVBoxLayout* folderColumn =
        addPane(split, QStringLiteral("filesFolderPane"), Glyph::accountTree, foldersTitle, 1);
    auto* treeBody = new QWidget;
    auto* rows = new QVBoxLayout(treeBody);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    FolderTreeNodeOptions top;
    top.label = filesText();
    top.icon = Glyph::folderClosed;
    top.isSelected = !staged_.currentFolderId();
    top.isExpanded = true;
    top.onTap = [this] { staged_.navigateToRoot(); };
    rows->addWidget(new FolderTreeNode(top));
    addFolderTree(rows, staged_.localFolders(), 1);
    rows->addStretch(1);
    folderColumn->addWidget(seeThroughScroll(treeBody, Qt::Vertical), 1);
    split->addWidget(rule(true));

    const QStringList& path = staged_.folderPathNames();
    const QString shown = staged_.currentFolderId() && !path.isEmpty() ? path.last() : filesText();
    auto* shownName = new ElidedLabel(shown);
    shownName->setObjectName(QStringLiteral("filesPaneTitle"));
    QVBoxLayout* fileColumn =
        addPane(split, QStringLiteral("filesFilePane"), Glyph::folderOpen, shownName, 2);
    auto* fileHeader = static_cast<QHBoxLayout*>(fileColumn->itemAt(0)->layout());
    const int count = int(staged_.currentFiles().size());
    auto* countLabel = new QLabel(QString::number(count) +
                                  (count == 1 ? QStringLiteral(" arquivo") : QStringLiteral(" arquivos")));
    countLabel->setObjectName(QStringLiteral("filesPaneCount"));
    styleLabel(countLabel, TextRole::bodySmall, scheme.onSurfaceVariant);
    fileHeader->addWidget(countLabel);
    if (count > 0) {
        QWidget* list = fileList(4);
        list->layout()->setContentsMargins(8, 8, 8, 8);
        fileColumn->addWidget(seeThroughScroll(list, Qt::Vertical), 1);
    } else {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("filesPaneEmpty"));
        auto* centre = new QVBoxLayout(empty);
        centre->setSpacing(8);
        centre->addStretch(1);
        centre->addWidget(iconLabel(Glyph::uploadFile, 48, scheme.outline), 0, Qt::AlignHCenter);
        auto* none = new QLabel(uiText(&L::noFilesInFolder, "No files in this folder"));
        styleLabel(none, TextRole::bodyMedium, scheme.onSurfaceVariant);
        centre->addWidget(none, 0, Qt::AlignHCenter);
        auto* upload = new QPushButton(uploadText());
        upload->setObjectName(QStringLiteral("filesPaneUpload"));
        upload->setProperty("hmVariant", QStringLiteral("text"));
        upload->setIcon(glyphIcon(Glyph::add, 18, scheme.primary));
        upload->setEnabled(staged_.canAddMoreFiles());
        connect(upload, &QPushButton::clicked, this, [this] { pickFiles(); });
        centre->addWidget(upload, 0, Qt::AlignHCenter);
        centre->addStretch(1);
        fileColumn->addWidget(empty, 1);
    }
    return box;
}

void ProjectFilesSection::addFolderTree(QLayout* rows, const QList<LocalFolder>& folders, int depth) {
    for (const LocalFolder& folder : folders) {
        const QString id = folder.id;
        const QString name = folder.name;
        FolderTreeNodeOptions node;
        node.label = name;
        node.icon = Glyph::folderClosed;
        node.isSelected = staged_.currentFolderId() == id;
        node.hasChildren = !folder.children.isEmpty();
        node.isExpanded = node.hasChildren;
        node.fileCount = ProjectStagedFiles::countFilesInFolder(folder);
        node.onTap = [this, id, name] { staged_.navigateToFolder(id, name); };
        node.onDelete = [this, id] { staged_.removeFolder(id); };
        node.depth = depth;
        rows->addWidget(new FolderTreeNode(node));
        if (!folder.children.isEmpty()) addFolderTree(rows, folder.children, depth + 1);
    }
}

QWidget* ProjectFilesSection::fileList(int spacing) {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("stagedFileList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    const QList<StagedFile> files = staged_.currentFiles();
    for (int i = 0; i < files.size(); ++i)
        column->addWidget(new FileListTile(files[i], [this, i] { staged_.removeFile(i); }));
    if (spacing == 4) column->addStretch(1);
    return list;
}

QWidget* ProjectFilesSection::breadcrumb() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* trail = new QWidget;
    trail->setObjectName(QStringLiteral("filesBreadcrumb"));
    auto* row = new QHBoxLayout(trail);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const auto link = [&scheme](const QString& text, int weight) {
        auto* button = new QPushButton(text);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(textFont(TextRole::bodyMedium, weight));
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton { color: %1; border: none; padding: 2px 0; background: transparent; }")
                .arg(scheme.primary.name()));
        return button;
    };
    auto* root = link(filesText(), 500);
    root->setObjectName(QStringLiteral("breadcrumbRoot"));
    root->setIcon(glyphIcon(Glyph::folderClosed, 16, scheme.primary));
    connect(root, &QPushButton::clicked, this, [this] { staged_.navigateToRoot(); });
    row->addWidget(root);
    const QStringList names = staged_.folderPathNames();
    for (int i = 0; i < names.size(); ++i) {
        row->addWidget(iconLabel(Glyph::chevronRight, 16, scheme.onSurfaceVariant));
        if (i + 1 < names.size()) {
            auto* entry = link(names[i], 500);
            entry->setObjectName(QStringLiteral("breadcrumbEntry"));
            connect(entry, &QPushButton::clicked, this, [this, i] { staged_.navigateBack(i); });
            row->addWidget(entry);
        } else {
            auto* last = new QLabel(names[i]);
            last->setObjectName(QStringLiteral("breadcrumbCurrent"));
            last->setTextFormat(Qt::PlainText);
            styleLabel(last, TextRole::bodyMedium, scheme.onSurfaceVariant, 400);
            row->addWidget(last);
        }
    }
    row->addStretch(1);
    QScrollArea* scroll = seeThroughScroll(trail, Qt::Horizontal);
    scroll->setFixedHeight(trail->sizeHint().height() + 4);
    return scroll;
}

QWidget* ProjectFilesSection::narrowLayout() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!staged_.folderPathNames().isEmpty()) {
        column->addWidget(breadcrumb());
        column->addSpacing(8);
    }
    const QList<LocalFolder> subfolders = staged_.currentSubfolders();
    const QList<StagedFile> files = staged_.currentFiles();
    if (subfolders.isEmpty() && files.isEmpty()) {
        auto* box = new TapBox([this] { pickFiles(); });
        box->setObjectName(QStringLiteral("filesNarrowEmpty"));
        box->setEnabled(staged_.canAddMoreFiles());
        box->setCursor(staged_.canAddMoreFiles() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        box->setStyleSheet(QStringLiteral("#filesNarrowEmpty { border: 1px solid %1; border-radius: 8px; }")
                               .arg(scheme.outlineVariant.name()));
        auto* centre = new QVBoxLayout(box);
        centre->setContentsMargins(16, 20, 16, 20);
        centre->setSpacing(6);
        centre->addWidget(iconLabel(Glyph::cloudUpload, 40, scheme.outline), 0, Qt::AlignHCenter);
        auto* none = new QLabel(uiText(&L::noFilesInFolder, "No files in this folder"));
        styleLabel(none, TextRole::bodyMedium, scheme.onSurfaceVariant);
        centre->addWidget(none, 0, Qt::AlignHCenter);
        auto* upload = new QLabel(uploadText());
        styleLabel(upload, TextRole::bodyMedium, scheme.primary, 600);
        centre->addWidget(upload, 0, Qt::AlignHCenter);
        column->addWidget(box);
        return body;
    }
    auto* folderList = new QVBoxLayout;
    folderList->setSpacing(8);
    for (const LocalFolder& folder : subfolders) {
        const QString id = folder.id;
        const QString name = folder.name;
        folderList->addWidget(new FolderListTile(
            name, ProjectStagedFiles::countFilesInFolder(folder),
            [this, id, name] { staged_.navigateToFolder(id, name); },
            [this, id] { staged_.removeFolder(id); }));
    }
    column->addLayout(folderList);
    if (!subfolders.isEmpty() && !files.isEmpty()) column->addSpacing(12);
    if (!files.isEmpty()) column->addWidget(fileList(8));
    return body;
}

}  // namespace hm
