#include "core/services/windows_update_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSaveFile>

#include "core/log/debug_console.h"
#include "core/services/installer_signature.h"
#include "core/storage/app_paths.h"
#include "core/utils/app_info.h"

namespace hm {
namespace {

QByteArray sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex();
}

bool matchesRelease(const QString& path, const UpdateInfo& info) {
    const QFileInfo file(path);
    if (!file.exists() || !info.sha256) return false;
    if (info.size && file.size() != *info.size) return false;
    return sha256Of(path) == *info.sha256;
}

QString downloadFolder() {
    const QString configured = WindowsUpdateService::settings().downloadFolder;
    return configured.isEmpty() ? AppPaths::appSupportDir() + QStringLiteral("/updates") : configured;
}

}  // namespace

WindowsUpdateService::WindowsUpdateService() : network_(new QNetworkAccessManager()) {
    // Installers and the feed never follow a redirect from HTTPS to plain HTTP.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

WindowsUpdateService::~WindowsUpdateService() {
    delete network_;
}

UpdateFeedSettings& WindowsUpdateService::settings() {
    static UpdateFeedSettings s;
    return s;
}

std::function<void()>& WindowsUpdateService::quitProgram() {
    static std::function<void()> quit = [] { QCoreApplication::exit(0); };
    return quit;
}

QCoro::Task<std::optional<UpdateCheckResult>> WindowsUpdateService::build(state::Ref&) {
    co_return std::nullopt;
}

bool WindowsUpdateService::isAllowedUrl(const QUrl& url, const QStringList& hosts) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == u"https") return hosts.contains(url.host(), Qt::CaseInsensitive);
    // Plain HTTP never leaves the machine: only the loopback interface (a local mirror, the tests).
    const QHostAddress address(url.host());
    return url.scheme() == u"http" && (url.host() == u"localhost" || address.isLoopback());
}

QCoro::Task<UpdateCheckResult> WindowsUpdateService::checkForUpdate() {
    setLoading();
    UpdateCheckResult result = co_await checkGitHubReleases();
    setData(result);
    co_return result;
}

QCoro::Task<UpdateCheckResult> WindowsUpdateService::checkGitHubReleases() {
    const UpdateFeedSettings& feed = settings();
    QUrl url = feed.apiBase;
    url.setPath(url.path() + QStringLiteral("/repos/%1/%2/releases/latest").arg(feed.owner, feed.repository));
    if (!isAllowedUrl(url, {feed.apiBase.host()}))
        co_return UpdateCheckError{
            QStringLiteral("Error checking for updates: the release feed must use HTTPS")};

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setRawHeader("User-Agent", "Hollowmere-App");
    request.setTransferTimeout(feed.checkTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network_->get(request));
    co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(feed.checkTimeoutMs));
    if (!reply->isFinished()) reply->abort();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        co_return UpdateCheckError{QStringLiteral("Error checking for updates: ") +
                                   (reply->error() == QNetworkReply::OperationCanceledError
                                        ? QStringLiteral("the release feed did not answer in time")
                                        : reply->errorString())};
    }
    if (status == 403 || status == 429)
        co_return UpdateCheckError{
            QStringLiteral("Update check temporarily unavailable. Please try again later.")};
    if (status == 404) co_return NoUpdateAvailable{};
    if (status != 200) {
        co_return UpdateCheckError{
            QStringLiteral("Failed to check for updates (HTTP %1). Please try again later.").arg(status)};
    }
    try {
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (!document.isObject()) throw std::runtime_error("the release feed did not answer a JSON object");
        const UpdateInfo info = UpdateInfo::fromGitHubRelease(document.object());
        if (info.browserDownloadUrl.isEmpty()) co_return NoUpdateAvailable{};
        const QString version = feed.runningVersion.isEmpty() ? AppInfo::version() : feed.runningVersion;
        const QString build =
            feed.runningBuildNumber.isEmpty() ? AppInfo::buildNumber() : feed.runningBuildNumber;
        if (!isNewerRelease(info.tagName, version, build)) co_return NoUpdateAvailable{};
        co_return UpdateAvailable{info};
    } catch (const std::exception& e) {
        co_return UpdateCheckError{QStringLiteral("Error checking for updates: ") +
                                   QString::fromUtf8(e.what())};
    }
}

bool WindowsUpdateService::isNewerRelease(const QString& releaseTag, const QString& runningVersion,
                                          const QString& runningBuildNumber) {
    const auto [releaseVersion, releaseBuild] = UpdateInfo::parseReleaseVersion(releaseTag);
    auto parts = [](const QString& version, bool* ok) {
        QList<int> numbers;
        for (const QString& part : version.split(u'.')) {
            bool partOk = false;
            numbers << part.toInt(&partOk, 10);
            *ok = *ok && partOk;
        }
        return numbers;
    };
    bool ok = true;
    const QList<int> release = parts(releaseVersion, &ok);
    const QList<int> running = parts(runningVersion, &ok);
    if (!ok) {
        debugPrint(QStringLiteral("Error parsing version: %1 / %2").arg(releaseVersion, runningVersion));
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int a = release.value(i, 0);
        const int b = running.value(i, 0);
        if (a != b) return a > b;
    }
    bool buildOk = false;
    int runningBuild = runningBuildNumber.toInt(&buildOk, 10);
    if (!buildOk) runningBuild = 0;
    return releaseBuild > runningBuild;
}

QString WindowsUpdateService::installerPath(const UpdateInfo& info) {
    return downloadFolder() + QStringLiteral("/Hollowmere-") + UpdateInfo::safeFileTag(info.tagName) +
           QStringLiteral("-Setup.exe");
}

QCoro::Task<std::optional<QString>> WindowsUpdateService::downloadUpdate(const UpdateInfo& info,
                                                                         Progress progress) {
    const QString path = installerPath(info);
    try {
        const QUrl url(info.browserDownloadUrl);
        if (!isAllowedUrl(url, settings().downloadHosts))
            throw std::runtime_error("the installer address is not an allowed HTTPS address");
        if (!info.sha256) throw std::runtime_error("the release gives no SHA-256 for its installer");
        if (QFile::exists(path)) {
            if (matchesRelease(path, info)) {
                debugPrint(QStringLiteral("Update already downloaded: ") + path);
                co_return path;
            }
            QFile::remove(path);  // an older, foreign or cut-off file is never run
        }
        if (!QDir().mkpath(downloadFolder()))
            throw std::runtime_error("the download folder cannot be created");

        debugPrint(QStringLiteral("Downloading update from: ") + url.toString(QUrl::RemoveQuery));
        QNetworkRequest request(url);
        request.setTransferTimeout(settings().downloadTimeoutMs);
        std::unique_ptr<QNetworkReply> reply(network_->get(request));
        // The body goes to a temporary name next to the target; only a verified file takes the real name.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("the installer file cannot be written");
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 received = 0;
        bool writeFailed = false;
        QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status != 200 || writeFailed) return;
            const QByteArray chunk = reply->readAll();
            if (file.write(chunk) != chunk.size()) writeFailed = true;
            hash.addData(chunk);
            received += chunk.size();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (progress) progress(received, length.isValid() ? length.toLongLong() : 0);
        });
        co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(-1));

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status != 200) {
            file.cancelWriting();
            throw std::runtime_error(QStringLiteral("Download failed: HTTP %1").arg(status).toStdString());
        }
        if (reply->error() != QNetworkReply::NoError) {
            file.cancelWriting();
            throw std::runtime_error(reply->errorString().toStdString());
        }
        if (writeFailed) {
            file.cancelWriting();
            throw std::runtime_error("the installer file could not be written completely");
        }
        if (info.size && received != *info.size) {
            file.cancelWriting();
            throw std::runtime_error(QStringLiteral("size %1 differs from the release's %2")
                                         .arg(received)
                                         .arg(*info.size)
                                         .toStdString());
        }
        if (hash.result().toHex() != *info.sha256) {
            file.cancelWriting();
            throw std::runtime_error("the installer's SHA-256 differs from the release's");
        }
        if (!file.commit()) throw std::runtime_error("the installer file could not be saved");
        debugPrint(QStringLiteral("Update downloaded: ") + path);
        co_return path;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Error downloading update: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

bool WindowsUpdateService::installUpdate(const QString& file, const UpdateInfo& info) {
#ifdef Q_OS_WIN
    // Checked again right before starting: the file may have changed since the download.
    if (!matchesRelease(file, info)) {
        debugPrint(QStringLiteral("Error installing update: the installer does not match the release"));
        return false;
    }
    QString signatureError;
    if (!installerSignatureTrusted(file, &signatureError)) {
        debugPrint(QStringLiteral("Error installing update: ") + signatureError);
        return false;
    }
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    const QStringList arguments = {
        QStringLiteral("/SILENT"), QStringLiteral("/CLOSEAPPLICATIONS"),
        QStringLiteral("/LOG=") + folder + QStringLiteral("\\Hollowmere-update.log")};
    if (!QProcess::startDetached(file, arguments)) {
        debugPrint(QStringLiteral("Error installing update: the installer could not be started"));
        return false;
    }
    quitProgram()();
    return true;
#else
    Q_UNUSED(file);
    Q_UNUSED(info);
    debugPrint(
        QStringLiteral("Error installing update: this build is updated by the system's package manager"));
    return false;
#endif
}

const state::AsyncNotifierProvider<WindowsUpdateService> windowsUpdateServiceProvider(state::ProviderOptions{
    QStringLiteral("windowsUpdateServiceProvider")});

}  // namespace hm
