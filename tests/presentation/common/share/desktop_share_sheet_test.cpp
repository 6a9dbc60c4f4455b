#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/utils/contact_links.h"
#include "core/utils/file_download_helper.h"
#include "presentation/common/share/desktop_share_sheet.h"
#include "presentation/common/share/share_prompts.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

// Answers the sheet's questions as the test says and records what it was asked.
class ScriptedSharePrompts : public SharePrompts {
public:
    std::optional<QString> savePath;
    AfterSave afterSave = AfterSave::nothing;
    bool writeMail = false;

    QStringList suggested;
    QStringList offeredAfterSave;
    QStringList opened;
    QStringList mailTexts;

    std::optional<QString> askSavePath(const QString& suggestedPath) override {
        suggested << suggestedPath;
        return savePath;
    }
    AfterSave askAfterSave(const QString& savedPath) override {
        offeredAfterSave << savedPath;
        return afterSave;
    }
    bool askMailDraft(const QString& text) override {
        mailTexts << text;
        return writeMail;
    }
    bool openLocalPath(const QString& path) override {
        opened << path;
        return true;
    }
};

QByteArray shareSheetFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        DesktopShareSheet::install(prompts);
    }
    void TearDown() override {
        FileDownloadHelper::setShareSheet({});
        contact_links::setUrlLauncher({});
        Preferences::resetForTesting();
    }

    test::TempAppSupport support;
    QTemporaryDir chosenFolder;
    std::shared_ptr<ScriptedSharePrompts> prompts = std::make_shared<ScriptedSharePrompts>();
};

TEST_F(DesktopShareSheetTest, DeliveredBytesLandAtTheChosenPathAndTheFolderIsRemembered) {
    const QString target = chosenFolder.filePath(QStringLiteral("renamed report.csv"));
    prompts->savePath = target;
    prompts->afterSave = SharePrompts::AfterSave::openFolder;

    const QByteArray bytes("\xEF\xBB\xBFname;amount\nAna;12.5\n");
    QCoro::waitFor(FileDownloadHelper::deliverBytes(bytes, QStringLiteral("report.csv")));

    EXPECT_EQ(shareSheetFileBytes(target), bytes);
    ASSERT_EQ(prompts->suggested.size(), 1);
    EXPECT_TRUE(prompts->suggested.first().endsWith(QStringLiteral("/report.csv")));
    EXPECT_EQ(prompts->offeredAfterSave, QStringList{target});
    EXPECT_EQ(prompts->opened, QStringList{QDir(chosenFolder.path()).absolutePath()});
    EXPECT_EQ(
        Preferences::instance()->value(QString::fromLatin1(DesktopShareSheet::kSaveFolderKey)).toString(),
        QDir(chosenFolder.path()).absolutePath());

    // The next save starts in the remembered folder, and "open file" opens the file itself.
    prompts->savePath = chosenFolder.filePath(QStringLiteral("second.pdf"));
    prompts->afterSave = SharePrompts::AfterSave::openFile;
    QCoro::waitFor(FileDownloadHelper::deliverBytes(QByteArray("%PDF-1.4"), QStringLiteral("second.pdf")));
    EXPECT_EQ(prompts->suggested.last(), QDir(chosenFolder.path()).filePath(QStringLiteral("second.pdf")));
    EXPECT_EQ(prompts->opened.last(), *prompts->savePath);
    EXPECT_EQ(shareSheetFileBytes(*prompts->savePath), QByteArray("%PDF-1.4"));
}

TEST_F(DesktopShareSheetTest, CancellingSavesNothingAndRemembersNothing) {
    prompts->savePath.reset();
    QCoro::waitFor(FileDownloadHelper::deliverBytes(QByteArray("data"), QStringLiteral("export.csv")));
    EXPECT_TRUE(QDir(chosenFolder.path()).isEmpty());
    EXPECT_TRUE(prompts->offeredAfterSave.isEmpty());
    EXPECT_TRUE(prompts->opened.isEmpty());
    EXPECT_FALSE(Preferences::instance()->contains(QString::fromLatin1(DesktopShareSheet::kSaveFolderKey)));
}

TEST_F(DesktopShareSheetTest, ExistingFileIsReplacedWhole) {
    const QString target = chosenFolder.filePath(QStringLiteral("old.txt"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'z'));
    }
    prompts->savePath = target;
    QCoro::waitFor(FileDownloadHelper::deliverBytes(QByteArray("short"), QStringLiteral("old.txt")));
    EXPECT_EQ(shareSheetFileBytes(target), QByteArray("short"));
}

TEST_F(DesktopShareSheetTest, TextGoesToTheClipboardAndAMailDraftOnlyWhenAccepted) {
    QList<QUrl> launched;
    contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                   [&](const QUrl& url) {
                                       launched << url;
                                       return true;
                                   }});
    DesktopShareSheet sheet(prompts);
    const QString text = QStringLiteral("Invoice 42: https://pay.example.test/i/42 & thanks");

    prompts->writeMail = false;
    QCoro::waitFor(sheet.shareText(text));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_EQ(prompts->mailTexts, QStringList{text});
    EXPECT_TRUE(launched.isEmpty());

    prompts->writeMail = true;
    QCoro::waitFor(sheet.shareText(QStringLiteral("Second"), QStringLiteral("Your invoice")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Second"));
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched.first().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:?subject=Your%20invoice&body=Second"));
}

}  // namespace
}  // namespace hm
