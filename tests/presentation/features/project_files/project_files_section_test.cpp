#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/media/file_drop_zone.h"
#include "presentation/features/project_files/file_list_tile.h"
#include "presentation/features/project_files/folder_tree_node.h"
#include "presentation/features/project_files/project_files_glyphs.h"
#include "presentation/features/project_files/project_files_section.h"
#include "presentation/features/project_files/project_staged_files.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::findByName;

// Lets the views rebuilt after a change replace the old ones.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString textOf(QWidget* root, const QString& objectName) {
    auto* label = findByName<QLabel>(root, objectName);
    return label ? label->text() : QStringLiteral("<none>");
}

// The visible rows of the folder tree, top to bottom.
QList<FolderTreeNode*> treeRows(QWidget* root) {
    QList<FolderTreeNode*> rows;
    for (QWidget* widget : root->findChildren<QWidget*>(QStringLiteral("folderTreeNode")))
        if (widget->isVisible()) rows << static_cast<FolderTreeNode*>(widget);
    return rows;
}

void shoot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

class ProjectFilesSectionTest : public ::testing::Test {
protected:
    ProjectFilesSectionTest() {
        hooks.askFolderName = [this](QWidget*) -> QCoro::Task<std::optional<QString>> {
            co_return std::optional<QString>(nextFolderName);
        };
        hooks.pickPaths = [this](QWidget*) {
            ++pickerOpened;
            return pickedPaths;
        };
    }
    std::unique_ptr<ProjectFilesSection> section(bool wide, int width) {
        auto view = std::make_unique<ProjectFilesSection>(staged, nullptr, hooks);
        view->setWide(wide);
        view->resize(width, 600);
        view->show();
        settle();
        return view;
    }
    // Top level: two files, Plans (one file, Details inside with two files), Photos (empty).
    void stageSample() {
        staged.stageFiles({{QByteArray(1536, 'x'), QStringLiteral("contract.pdf")},
                           {test::encodedImage(), QStringLiteral("Site.PNG")}});
        plans = *staged.createFolder(QStringLiteral("Plans"));
        photos = *staged.createFolder(QStringLiteral("Photos"));
        staged.navigateToFolder(plans, QStringLiteral("Plans"));
        staged.stageFiles({{QByteArray(2048, 'd'), QStringLiteral("floor.dwg")}});
        details = *staged.createFolder(QStringLiteral("Details"));
        staged.navigateToFolder(details, QStringLiteral("Details"));
        staged.stageFiles({{"a", QStringLiteral("budget.xlsx")}, {"b", QStringLiteral("archive.zip")}});
        staged.navigateToRoot();
    }

    ProjectStagedFiles staged;
    ProjectFilesSectionHooks hooks;
    QString nextFolderName;
    QStringList pickedPaths;
    int pickerOpened = 0;
    QString plans, photos, details;
};

TEST(FileListTile, SizesTypesAndIcons) {
    struct SizeCase {
        qint64 bytes;
        const char* text;
    };
    for (const SizeCase& row : std::vector<SizeCase>{{0, "0 B"},
                                                     {1023, "1023 B"},
                                                     {1024, "1.0 KB"},
                                                     {1536, "1.5 KB"},
                                                     {1048575, "1024.0 KB"},
                                                     {1048576, "1.0 MB"},
                                                     {5242880, "5.0 MB"}})
        EXPECT_EQ(FileListTile::humanSize(row.bytes), QString::fromUtf8(row.text)) << row.bytes;

    struct TypeCase {
        const char* name;
        char16_t icon;
        QRgb color;  // 0: the muted text colour
        bool image;
    };
    for (const TypeCase& row : std::vector<TypeCase>{{"Photo.JPG", Glyph::image, 0xFF2196F3, true},
                                                     {"a.webp", Glyph::image, 0xFF2196F3, true},
                                                     {"plan.dwg", Glyph::architecture, 0xFF7B1FA2, false},
                                                     {"Plan.PDF", Glyph::pictureAsPdf, 0xFFBF2E28, false},
                                                     {"memo.docx", Glyph::description, 0xFF1E5DA3, false},
                                                     {"cost.xls", Glyph::tableChart, 0xFF2B7A48, false},
                                                     {"pack.7z", Glyph::folderZip, 0xFFFFC107, false},
                                                     {"archive.tar", Glyph::insertDriveFile, 0, false},
                                                     {"README", Glyph::insertDriveFile, 0, false},
                                                     {"png", Glyph::image, 0xFF2196F3, true}}) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(FileListTile::fileIcon(name), row.icon);
        EXPECT_EQ(FileListTile::isImage(name), row.image);
        const QColor color = FileListTile::fileColor(name);
        if (row.color)
            EXPECT_EQ(color.rgba(), row.color);
        else
            EXPECT_FALSE(color.isValid());
    }
}

TEST(FileListTile, APictureShowsItselfAndUndecodableContentFallsBackToTheTypeIcon) {
    FileListTile picture(StagedFile{test::encodedImage(), QStringLiteral("Photo.JPG")}, {});
    auto* thumb = findByName<QLabel>(&picture, QStringLiteral("stagedFileThumbnail"));
    ASSERT_TRUE(thumb);
    EXPECT_TRUE(thumb->property("picture").toBool());
    EXPECT_EQ(thumb->pixmap().size(), QSize(40, 40));
    EXPECT_EQ(textOf(&picture, QStringLiteral("stagedFileSize")),
              FileListTile::humanSize(test::encodedImage().size()));

    FileListTile broken(StagedFile{"not a picture", QStringLiteral("a.png")}, {});
    thumb = findByName<QLabel>(&broken, QStringLiteral("stagedFileThumbnail"));
    ASSERT_TRUE(thumb);
    EXPECT_FALSE(thumb->property("picture").toBool());
    EXPECT_NE(thumb->pixmap().size(), QSize(40, 40));
}

TEST_F(ProjectFilesSectionTest, TheHeaderCountsFilesAndTheLimitDisablesEveryWayToAdd) {
    auto view = section(false, 600);
    EXPECT_EQ(findByName(view.get(), QStringLiteral("filesCountBadge")), nullptr);
    EXPECT_TRUE(findByName<QWidget>(view.get(), QStringLiteral("filesNarrowEmpty"))->isEnabled());
    staged.stageFiles({{"1", QStringLiteral("one.pdf")}});
    settle();
    EXPECT_EQ(textOf(view.get(), QStringLiteral("filesCountBadge")), QStringLiteral("1/20"));

    QList<StagedFile> many;
    for (int i = 0; i < 25; ++i) many.append({"x", QStringLiteral("f%1.pdf").arg(i)});
    staged.stageFiles(many);
    settle();
    EXPECT_EQ(textOf(view.get(), QStringLiteral("filesCountBadge")), QStringLiteral("20/20"));
    EXPECT_FALSE(findByName<QToolButton>(view.get(), QStringLiteral("uploadFilesAction"))->isEnabled());
    EXPECT_TRUE(findByName<QToolButton>(view.get(), QStringLiteral("createFolderAction"))->isEnabled());
    EXPECT_FALSE(view->dropZone()->acceptDrops());
    view->pickFiles();
    EXPECT_EQ(pickerOpened, 0);

    // An empty folder at the limit: its empty box takes no taps either, in both layouts.
    staged.navigateToFolder(*staged.createFolder(QStringLiteral("Empty")), QStringLiteral("Empty"));
    settle();
    EXPECT_FALSE(findByName<QWidget>(view.get(), QStringLiteral("filesNarrowEmpty"))->isEnabled());
    view->setWide(true);
    settle();
    EXPECT_FALSE(findByName<QPushButton>(view.get(), QStringLiteral("filesPaneUpload"))->isEnabled());
    staged.navigateToRoot();
    staged.removeFile(0);
    settle();
    EXPECT_TRUE(view->dropZone()->acceptDrops());
}

TEST_F(ProjectFilesSectionTest, TheWideTreeListsEveryFolderDepthFirstAndTheFilesPaneCountsInPortuguese) {
    stageSample();
    auto view = section(true, 1000);
    QList<FolderTreeNode*> rows = treeRows(view.get());
    ASSERT_EQ(rows.size(), 4);
    QStringList labels;
    QList<int> indents;
    for (FolderTreeNode* row : rows) {
        labels << findByName<ElidedLabel>(row, QStringLiteral("folderTreeLabel"))->fullText();
        indents << row->layout()->contentsMargins().left();
    }
    EXPECT_EQ(indents, (QList<int>{12, 28, 44, 28}));
    EXPECT_TRUE(rows[0]->isSelected());
    EXPECT_EQ(textOf(rows[1], QStringLiteral("folderTreeBadge")),
              QStringLiteral("3"));                                              // files below at any depth
    EXPECT_EQ(findByName(rows[3], QStringLiteral("folderTreeBadge")), nullptr);  // empty: no badge
    EXPECT_EQ(findByName(rows[0], QStringLiteral("folderTreeRemove")), nullptr);
    EXPECT_EQ(textOf(view.get(), QStringLiteral("filesPaneCount")), QStringLiteral("2 arquivos"));
    shoot(*view, QStringLiteral("files_wide"));

    // Choosing the nested folder in the tree shows its files.
    ASSERT_TRUE(test::click(rows[2]));
    settle();
    EXPECT_EQ(staged.currentFolderId(), details);
    EXPECT_TRUE(treeRows(view.get())[2]->isSelected());
    staged.navigateToFolder(plans, QStringLiteral("Plans"));
    settle();
    EXPECT_EQ(textOf(view.get(), QStringLiteral("filesPaneCount")), QStringLiteral("1 arquivo"));
    staged.navigateToFolder(photos, QStringLiteral("Photos"));
    settle();
    EXPECT_EQ(textOf(view.get(), QStringLiteral("filesPaneCount")), QStringLiteral("0 arquivos"));
    EXPECT_TRUE(findByName(view.get(), QStringLiteral("filesPaneEmpty")));
    shoot(*view, QStringLiteral("files_wide_empty_folder"));
}

TEST_F(ProjectFilesSectionTest, TheNarrowBreadcrumbGoesBackToAnEarlierFolderAndNotToTheShownOne) {
    stageSample();
    auto view = section(false, 560);
    EXPECT_EQ(findByName(view.get(), QStringLiteral("filesBreadcrumb")), nullptr);
    const QList<QLabel*> counts = view->findChildren<QLabel*>(QStringLiteral("stagedFolderCount"));
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts[0]->text(), QStringLiteral("3 items"));
    EXPECT_EQ(counts[1]->text(), QStringLiteral("0 items"));
    shoot(*view, QStringLiteral("files_narrow_top"));

    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("stagedFolderTile"))));
    settle();
    EXPECT_EQ(staged.folderPathNames(), QStringList{"Plans"});
    EXPECT_EQ(view->findChildren<QLabel*>(QStringLiteral("stagedFolderCount")).first()->text(),
              QStringLiteral("2 items"));
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("stagedFolderTile"))));
    settle();
    EXPECT_EQ(staged.folderPathNames(), (QStringList{"Plans", "Details"}));
    EXPECT_EQ(textOf(view.get(), QStringLiteral("breadcrumbCurrent")), QStringLiteral("Details"));
    shoot(*view, QStringLiteral("files_narrow_nested"));
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("breadcrumbEntry"))));
    settle();
    EXPECT_EQ(staged.folderPathNames(), QStringList{"Plans"});
    EXPECT_EQ(staged.currentFolderId(), plans);
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("breadcrumbRoot"))));
    settle();
    EXPECT_EQ(staged.currentFolderId(), std::nullopt);
}

TEST_F(ProjectFilesSectionTest, ActionsCreateFoldersPickFilesAndRemoveTheRightEntries) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plan.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    auto view = section(false, 560);

    nextFolderName = QStringLiteral("  Permits ");
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("createFolderAction"))));
    settle();
    ASSERT_EQ(staged.localFolders().size(), 1);
    EXPECT_EQ(staged.localFolders().first().name, QStringLiteral("Permits"));

    pickedPaths = {file.fileName(), dir.filePath(QStringLiteral("missing.pdf"))};
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("uploadFilesAction"))));
    settle();
    EXPECT_EQ(staged.localFiles(), (QList<StagedFile>{{"%PDF", QStringLiteral("plan.pdf")}}));

    view->dropZone()->handleDrop({QUrl::fromLocalFile(file.fileName())});
    settle();
    EXPECT_EQ(staged.totalFilesCount(), 2);

    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("removeStagedFile"))));
    settle();
    EXPECT_EQ(staged.localFiles().size(), 1);
    ASSERT_TRUE(test::click(findByName(view.get(), QStringLiteral("removeStagedFolder"))));
    settle();
    EXPECT_TRUE(staged.localFolders().isEmpty());
}

}  // namespace
}  // namespace hm
