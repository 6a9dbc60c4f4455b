#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/services/windows_update_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

TEST(UpdateInfoTest, ReleaseVersionsCompareByThreePartsThenBuild) {
    struct Case {
        const char* tag;
        const char* version;
        const char* build;
        bool newer;
    };
    const std::vector<Case> cases = {
        {"2.3.1-build45", "2.3.1", "44", true},
        {"v2.3.1-build45", "2.3.1", "44", true},
        {"2.3.1-build45", "2.3.1", "45", false},
        {"2.4", "2.3.9", "0", true},
        {"2.3", "2.3.0", "7", false},
        {"2.3-build8", "2.3.0", "7", true},
        {"2.3.1.9", "2.3.1", "3", false},
        {"2.3.2-beta", "2.3.1", "0", false},
        {"2.2.9", "2.3.0", "0", false},
        {"3.0.0-build1", "2.9.9", "abc", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsUpdateService::isNewerRelease(c.tag, c.version, c.build), c.newer)
            << c.tag << " vs " << c.version << "+" << c.build;
    EXPECT_EQ(UpdateInfo::parseReleaseVersion("v1.2.3-build07"), std::make_pair(QString("1.2.3"), 7));
    EXPECT_EQ(UpdateInfo::parseReleaseVersion("1.2.3-build"), std::make_pair(QString("1.2.3-build"), 0));
}

QJsonObject asset(const char* name, const char* url, qint64 size = 10) {
    return {{"name", name}, {"browser_download_url", url}, {"size", size}};
}

TEST(UpdateInfoTest, TheProductInstallerWinsElseTheLastInstaller) {
    const QJsonObject a = asset("Other-Setup.exe", "https://github.com/a");
    const QJsonObject b = asset("Hollowmere-2.0-Setup.exe", "https://github.com/b");
    const QJsonObject c = asset("Later-Setup.exe", "https://github.com/c");
    const QJsonObject notes = asset("notes.txt", "https://github.com/n");
    auto urlOf = [](QJsonArray assets) {
        return UpdateInfo::fromGitHubRelease({{"tag_name", "v2.0"}, {"assets", assets}}).browserDownloadUrl;
    };
    EXPECT_EQ(urlOf({a, b, c}), "https://github.com/b");
    EXPECT_EQ(urlOf({a, c, notes}), "https://github.com/c");
    EXPECT_EQ(urlOf({notes}), "");
    EXPECT_EQ(UpdateInfo::fromGitHubRelease({{"tag_name", "v2.0"}}).tagName, "2.0");
    EXPECT_THROW(UpdateInfo::fromGitHubRelease({{"assets", QJsonArray{a}}}), std::runtime_error);
}

TEST(UpdateInfoTest, SizeTextAndSafeFileTags) {
    UpdateInfo info;
    EXPECT_EQ(info.fileSizeFormatted(), "");
    info.size = 52428800;
    EXPECT_EQ(info.fileSizeFormatted(), "50.0 MB");
    EXPECT_EQ(UpdateInfo::safeFileTag("2.3.1-build45"), "2.3.1-build45");
    EXPECT_EQ(UpdateInfo::safeFileTag("../../evil\\x"), "_._.._evil_x");
    EXPECT_EQ(UpdateInfo::safeFileTag(""), "unknown");
}

class UpdateServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        auto& s = WindowsUpdateService::settings();
        saved = s;
        s.apiBase = QUrl(backend.baseUrl());
        s.owner = "maker";
        s.repository = "desk";
        s.downloadFolder = folder.path();
        s.runningVersion = "2.3.0";
        s.runningBuildNumber = "10";
        s.downloadHosts = {};
        s.checkTimeoutMs = 400;
    }
    void TearDown() override { WindowsUpdateService::settings() = saved; }

    UpdateCheckResult check() { return *test::runTask(service.checkForUpdate()).value; }

    UpdateInfo releaseOf(const QByteArray& content) {
        UpdateInfo info;
        info.tagName = "2.4.0";
        info.browserDownloadUrl = backend.baseUrl() + "/download/setup.exe";
        info.size = content.size();
        info.sha256 = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        return info;
    }

    test::FakeBackend backend;
    QTemporaryDir folder;
    WindowsUpdateService service;
    UpdateFeedSettings saved;
    const QString latest = "/repos/maker/desk/releases/latest";
};

TEST_F(UpdateServiceTest, FeedStatusesBecomeResults) {
    const QJsonObject release{{"tag_name", "v2.4.0"},
                              {"assets", QJsonArray{asset("Hollowmere-Setup.exe", "https://github.com/x")}}};
    backend.on(
        "GET", latest,
        QList<Answer>{Answer::error(429, "slow down"), Answer::error(500, "boom"), Answer::error(404, "none"),
                      Answer::html("<html>"), Answer::json(release), Answer::hang()});
    EXPECT_EQ(
        check(),
        UpdateCheckResult(UpdateCheckError{"Update check temporarily unavailable. Please try again later."}));
    EXPECT_EQ(check(), UpdateCheckResult(UpdateCheckError{
                           "Failed to check for updates (HTTP 500). Please try again later."}));
    EXPECT_EQ(check(), UpdateCheckResult(NoUpdateAvailable{}));
    const auto html = std::get<UpdateCheckError>(check());
    EXPECT_TRUE(html.message.startsWith("Error checking for updates: ")) << html.message.toStdString();
    const auto found = std::get<UpdateAvailable>(check());
    EXPECT_EQ(found.info.tagName, "2.4.0");
    EXPECT_TRUE(std::holds_alternative<UpdateCheckError>(check()));  // the hang hits the time-out

    const auto request = backend.requestsTo("GET", latest).first();
    EXPECT_EQ(request.header("Accept"), "application/vnd.github+json");
    EXPECT_EQ(request.header("User-Agent"), "Hollowmere-App");
    EXPECT_EQ(service.state().valueOrNull()->value().index(), 2u);  // the holder shows the last result
}

TEST_F(UpdateServiceTest, DownloadIsVerifiedBeforeItTakesTheInstallerName) {
    const QByteArray content(300 * 1024, 'x');
    backend.on("GET", "/download/setup.exe", Answer::text(content, "application/octet-stream"));
    const UpdateInfo info = releaseOf(content);
    qint64 lastReceived = 0;
    const auto path = test::runTask(service.downloadUpdate(info, [&](qint64 received, qint64 total) {
                          lastReceived = received;
                          EXPECT_EQ(total, content.size());
                      })).value;
    ASSERT_TRUE(path && *path);
    EXPECT_EQ(**path, folder.path() + "/Hollowmere-2.4.0-Setup.exe");
    EXPECT_EQ(lastReceived, content.size());

    // A second download of the same verified release is served from the file.
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value, *path);
    EXPECT_EQ(backend.requestsTo("GET", "/download/setup.exe").size(), 1);
}

TEST_F(UpdateServiceTest, CutOffOrTamperedDownloadsNeverBecomeTheInstaller) {
    const QByteArray content(64 * 1024, 'y');
    const UpdateInfo info = releaseOf(content);
    const QString target = folder.path() + "/Hollowmere-2.4.0-Setup.exe";

    backend.on("GET", "/download/setup.exe", Answer::truncated(content.left(1000), content.size()));
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value, std::nullopt);
    EXPECT_FALSE(QFile::exists(target));

    QByteArray tampered = content;
    tampered[10] = 'z';
    backend.on("GET", "/download/setup.exe", Answer::text(tampered, "application/octet-stream"));
    test::ConsoleLines console;
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value, std::nullopt);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(console.contains("SHA-256"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});  // no temporary left behind

    // A file of the right size but the wrong content (an earlier cut-off run) is replaced, not reused.
    QFile stale(target);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(tampered);
    stale.close();
    backend.on("GET", "/download/setup.exe", Answer::text(content, "application/octet-stream"));
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value, target);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), content);
}

TEST_F(UpdateServiceTest, RefusedDownloads) {
    UpdateInfo info = releaseOf("abc");
    info.sha256.reset();
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value, std::nullopt);  // no checksum, no download
    info = releaseOf("abc");
    info.browserDownloadUrl = "http://downloads.example.com/setup.exe";
    EXPECT_EQ(*test::runTask(service.downloadUpdate(info)).value,
              std::nullopt);  // plain HTTP off the machine
    backend.on("GET", "/download/setup.exe", Answer::error(403, "no"));
    test::ConsoleLines console;
    EXPECT_EQ(*test::runTask(service.downloadUpdate(releaseOf("abc"))).value, std::nullopt);
    EXPECT_TRUE(console.contains("Download failed: HTTP 403"));
    EXPECT_TRUE(backend.requestsTo("GET", "/download/setup.exe").size() == 1);
}

TEST(UpdateUrlRulesTest, HttpsToListedHostsOrLoopbackOnly) {
    const QStringList hosts{"github.com"};
    EXPECT_TRUE(WindowsUpdateService::isAllowedUrl(QUrl("https://github.com/x"), hosts));
    EXPECT_FALSE(WindowsUpdateService::isAllowedUrl(QUrl("https://github.com.evil.example/x"), hosts));
    EXPECT_FALSE(WindowsUpdateService::isAllowedUrl(QUrl("http://github.com/x"), hosts));
    EXPECT_TRUE(WindowsUpdateService::isAllowedUrl(QUrl("http://127.0.0.1:9/x"), hosts));
    EXPECT_FALSE(WindowsUpdateService::isAllowedUrl(QUrl("file:///tmp/x.exe"), hosts));
}

#ifndef Q_OS_WIN
TEST(UpdateInstallTest, LinuxBuildsNeverStartAnInstaller) {
    test::ConsoleLines console;
    EXPECT_FALSE(WindowsUpdateService().installUpdate("/tmp/x-Setup.exe", UpdateInfo{}));
    EXPECT_TRUE(console.contains("package manager"));
}
#endif

}  // namespace
}  // namespace hm
