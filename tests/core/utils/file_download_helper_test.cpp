#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/utils/file_download_helper.h"

namespace hm {
namespace {

class FileDownloadHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileDownloadHelper::setShareSheet(
            [this](const QString& path, const std::optional<QString>& text) -> QCoro::Task<> {
                shared.emplace_back(path, text);
                co_return;
            });
    }
    void TearDown() override { FileDownloadHelper::setShareSheet(nullptr); }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<std::pair<QString, std::optional<QString>>> shared;
};

TEST_F(FileDownloadHelperTest, WritesIntoTheTemporaryFolderOverwritingAndShares) {
    const QString name = QStringLiteral("hm-export-%1.csv").arg(QCoreApplication::applicationPid());
    const QString first =
        QCoro::waitFor(FileDownloadHelper::deliverBytes("a,b\n", name, QStringLiteral("Export")));
    const QString second = QCoro::waitFor(FileDownloadHelper::deliverBytes("c\n", name));
    EXPECT_EQ(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(QDir::tempPath()).canonicalPath());
    EXPECT_EQ(read(first), QByteArray("c\n"));
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].second, QStringLiteral("Export"));
    EXPECT_EQ(shared[1].second, std::nullopt);
    QFile::remove(first);
}

TEST_F(FileDownloadHelperTest, NamesFromDataCannotLeaveTheTemporaryFolder) {
    const struct {
        const char* given;
        const char* safe;
    } cases[] = {
        {"../../etc/passwd", "passwd"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"/etc/cron.d/job", "job"},
        {"C:report.pdf", "Creport.pdf"},
        {"..", "download"},
        {"", "download"},
        {".hidden", "hidden"},
        {"a..b.csv", "ab.csv"},
        {"line\nbreak.txt", "linebreak.txt"},
        {"Orçamento 12.pdf", "Orçamento 12.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileDownloadHelper::safeFileName(QString::fromUtf8(c.given)), QString::fromUtf8(c.safe))
            << c.given;
    }
    const QString path =
        QCoro::waitFor(FileDownloadHelper::deliverBytes("x", QStringLiteral("../../hm-escape.txt")));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(QDir::tempPath()).canonicalPath());
    QFile::remove(path);
}

TEST_F(FileDownloadHelperTest, WithoutAShareSheetTheCallerGetsAnError) {
    FileDownloadHelper::setShareSheet(nullptr);
    // QCoro 0.8's waitFor never returns for a task that throws, so the failure is caught inside a coroutine.
    auto refused = []() -> QCoro::Task<bool> {
        try {
            co_await FileDownloadHelper::deliverBytes("x", QStringLiteral("hm-no-share.txt"));
        } catch (const std::runtime_error&) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(QCoro::waitFor(refused()));
    QFile::remove(QDir(QDir::tempPath()).filePath(QStringLiteral("hm-no-share.txt")));
}

}  // namespace
}  // namespace hm
