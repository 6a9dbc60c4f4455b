#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "presentation/features/project_files/project_staged_files.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

QList<StagedFile> someFiles(int count, const QString& prefix = QStringLiteral("f")) {
    QList<StagedFile> files;
    for (int i = 0; i < count; ++i)
        files.append(StagedFile{QByteArray::number(i), prefix + QString::number(i) + QStringLiteral(".pdf")});
    return files;
}

QStringList names(const QList<StagedFile>& files) {
    QStringList out;
    for (const StagedFile& file : files) out << file.name;
    return out;
}

QStringList folderNames(const QList<LocalFolder>& folders) {
    QStringList out;
    for (const LocalFolder& folder : folders) out << folder.name;
    return out;
}

// Top level: A (with B inside, C inside B) and D; the user stands at the top level.
struct Tree {
    ProjectStagedFiles staged;
    QString a, b, c, d;
    Tree() {
        a = *staged.createFolder(QStringLiteral("A"));
        d = *staged.createFolder(QStringLiteral("D"));
        staged.navigateToFolder(a, QStringLiteral("A"));
        b = *staged.createFolder(QStringLiteral("B"));
        staged.navigateToFolder(b, QStringLiteral("B"));
        c = *staged.createFolder(QStringLiteral("C"));
        staged.navigateToRoot();
    }
};

TEST(ProjectStagedFiles, TheLimitCountsFilesAtEveryDepthAndTakesOnlyWhatFits) {
    Tree tree;
    ProjectStagedFiles& staged = tree.staged;
    staged.stageFiles(someFiles(3, QStringLiteral("root")));
    staged.navigateToFolder(tree.a, QStringLiteral("A"));
    staged.stageFiles(someFiles(5, QStringLiteral("a")));
    staged.navigateToFolder(tree.b, QStringLiteral("B"));
    staged.navigateToFolder(tree.c, QStringLiteral("C"));
    staged.stageFiles(someFiles(10, QStringLiteral("c")));
    EXPECT_EQ(staged.totalFilesCount(), 18);
    EXPECT_EQ(ProjectStagedFiles::countFilesInFolder(
                  *ProjectStagedFiles::findFolder(staged.localFolders(), tree.a)),
              15);

    // 18 staged: of 5 picked only the first 2 go in.
    EXPECT_EQ(staged.stageFiles(someFiles(5, QStringLiteral("late"))), 2);
    EXPECT_EQ(names(staged.currentFiles()).mid(10), (QStringList{"late0.pdf", "late1.pdf"}));
    EXPECT_EQ(staged.totalFilesCount(), 20);
    EXPECT_FALSE(staged.canAddMoreFiles());
    QSignalSpy changes(&staged, &ProjectStagedFiles::changed);
    EXPECT_EQ(staged.stageFiles(someFiles(1)), 0);
    EXPECT_EQ(staged.handleDroppedFiles({DroppedFile{QStringLiteral("x.png"), "x"}}), 0);
    EXPECT_EQ(changes.count(), 0);

    // Folders cost nothing; removing one frees the room of every file below it.
    staged.navigateToRoot();
    EXPECT_TRUE(staged.createFolder(QStringLiteral("Empty")));
    staged.removeFolder(tree.b);
    EXPECT_EQ(staged.totalFilesCount(), 8);
    EXPECT_EQ(staged.room(), 12);
}

TEST(ProjectStagedFiles, FoldersGetGrowingIdsAndLandInsideTheFolderShown) {
    ProjectStagedFiles staged;
    EXPECT_FALSE(staged.createFolder(QStringLiteral("   ")));
    EXPECT_FALSE(staged.createFolder(QString()));
    const QString first = *staged.createFolder(QStringLiteral("  Plans "));
    EXPECT_EQ(first, QStringLiteral("local_folder_0"));  // a blank name used no number
    EXPECT_EQ(staged.localFolders().first().name, QStringLiteral("Plans"));
    staged.removeFolder(first);
    staged.removeFolder(*staged.createFolder(QStringLiteral("Plans")));
    EXPECT_EQ(*staged.createFolder(QStringLiteral("Plans")), QStringLiteral("local_folder_2"));
    EXPECT_EQ(*staged.createFolder(QStringLiteral("Plans")), QStringLiteral("local_folder_3"));
    EXPECT_EQ(folderNames(staged.localFolders()), (QStringList{"Plans", "Plans"}));

    staged.navigateToFolder(QStringLiteral("local_folder_3"), QStringLiteral("Plans"));
    const QString inner = *staged.createFolder(QStringLiteral("Site"));
    EXPECT_EQ(staged.currentFolderId(), QStringLiteral("local_folder_3"));  // the view stays where it is
    EXPECT_EQ(staged.folderPathIds(), QStringList{"local_folder_3"});
    const LocalFolder* made = ProjectStagedFiles::findFolder(staged.localFolders(), inner);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parentId, QStringLiteral("local_folder_3"));
    EXPECT_EQ(folderNames(staged.currentSubfolders()), QStringList{"Site"});
    EXPECT_TRUE(staged.localFolders().first().children.isEmpty());  // the sibling is untouched
}

TEST(ProjectStagedFiles, RemovingAFolderStepsThePathBackAboveIt) {
    struct Case {
        const char* name;
        QStringList openedFolders;  // letters of Tree, opened in this order from the top level
        QString removed;
        QStringList pathAfter;
    };
    const std::vector<Case> cases = {
        {"the folder shown, reached through its parent", {"A", "B"}, "B", {"A"}},
        {"a top-level folder first on the path", {"A", "B"}, "A", {}},
        {"a folder off the path", {"A", "B"}, "D", {"A", "B"}},
        {"the middle of the path", {"A", "B", "C"}, "B", {"A"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Tree tree;
        const auto idOf = [&tree](const QString& letter) {
            return letter == u"A" ? tree.a : letter == u"B" ? tree.b : letter == u"C" ? tree.c : tree.d;
        };
        for (const QString& letter : row.openedFolders) tree.staged.navigateToFolder(idOf(letter), letter);
        tree.staged.removeFolder(idOf(row.removed));
        EXPECT_EQ(tree.staged.folderPathNames(), row.pathAfter);
        EXPECT_EQ(tree.staged.folderPathIds().size(), row.pathAfter.size());
        EXPECT_EQ(tree.staged.currentFolderId(),
                  row.pathAfter.isEmpty() ? std::nullopt : std::optional(idOf(row.pathAfter.last())));
        EXPECT_FALSE(ProjectStagedFiles::findFolder(tree.staged.localFolders(), idOf(row.removed)));
    }
}

TEST(ProjectStagedFiles, WhenTheFolderShownGoesWithItsParentNewFilesLandAtTheTopLevel) {
    // The wide tree opens C directly, without A and B on the path; then A is removed from the tree.
    Tree tree;
    tree.staged.navigateToFolder(tree.c, QStringLiteral("C"));
    tree.staged.removeFolder(tree.a);
    EXPECT_EQ(tree.staged.currentFolderId(), std::nullopt);
    EXPECT_TRUE(tree.staged.folderPathIds().isEmpty());
    EXPECT_EQ(tree.staged.handleDroppedFiles({DroppedFile{QStringLiteral("drop.png"), "png"}}), 1);
    EXPECT_EQ(tree.staged.stageFiles(someFiles(1, QStringLiteral("picked"))), 1);
    EXPECT_EQ(names(tree.staged.localFiles()), (QStringList{"drop.png", "picked0.pdf"}));
    EXPECT_EQ(tree.staged.totalFilesCount(), 2);
    EXPECT_TRUE(tree.staged.createFolder(QStringLiteral("E")));
    EXPECT_EQ(folderNames(tree.staged.localFolders()), (QStringList{"D", "E"}));
}

TEST(ProjectStagedFiles, RemovingAFileTakesExactlyThatPositionOfTheFolderShown) {
    Tree tree;
    ProjectStagedFiles& staged = tree.staged;
    const QList<StagedFile> same = {{"1", "a.pdf"}, {"2", "a.pdf"}, {"3", "b.pdf"}};
    staged.stageFiles(same);
    staged.removeFile(1);
    EXPECT_EQ(staged.localFiles(), (QList<StagedFile>{same[0], same[2]}));

    staged.navigateToFolder(tree.a, QStringLiteral("A"));
    staged.navigateToFolder(tree.b, QStringLiteral("B"));
    staged.stageFiles(same);
    staged.removeFile(0);
    staged.removeFile(7);  // past the end: nothing
    EXPECT_EQ(staged.currentFiles(), (QList<StagedFile>{same[1], same[2]}));
    EXPECT_EQ(staged.localFiles().size(), 2);
    const LocalFolder* b = ProjectStagedFiles::findFolder(staged.localFolders(), tree.b);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->children.size(), 1);  // C kept through the copies on the way down
}

TEST(ProjectStagedFiles, ThePathGoesBackToAnEntryOrToTheTop) {
    Tree tree;
    ProjectStagedFiles& staged = tree.staged;
    staged.navigateToFolder(tree.a, QStringLiteral("A"));
    staged.navigateToFolder(tree.b, QStringLiteral("B"));
    staged.navigateToFolder(tree.c, QStringLiteral("C"));
    staged.navigateBack(0);
    EXPECT_EQ(staged.folderPathNames(), QStringList{"A"});
    EXPECT_EQ(staged.currentFolderId(), tree.a);
    EXPECT_EQ(folderNames(staged.currentSubfolders()), QStringList{"B"});
    staged.navigateToRoot();
    EXPECT_EQ(staged.currentFolderId(), std::nullopt);
    EXPECT_EQ(folderNames(staged.currentSubfolders()), (QStringList{"A", "D"}));
}

TEST(ProjectStagedFiles, PickedFilesAreReadInOrderAndUnreadableOnesLeftOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QStringList paths = {
        write(QStringLiteral("one.pdf"), "1"), dir.filePath(QStringLiteral("gone.pdf")),
        write(QStringLiteral("two.dwg"), "22"), write(QStringLiteral("three.png"), "3")};
    EXPECT_EQ(ProjectStagedFiles::readLocalFiles(paths, 3),
              (QList<StagedFile>{{"1", "one.pdf"}, {"22", "two.dwg"}}));
    EXPECT_TRUE(ProjectStagedFiles::readLocalFiles(paths, 0).isEmpty());
}

}  // namespace
}  // namespace hm
