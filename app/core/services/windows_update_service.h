#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/services/update_info.h"
#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"

class QNetworkAccessManager;

namespace hm {

// Where the program's releases are published and where installers may come from (build settings).
struct UpdateFeedSettings {
    QUrl apiBase = QUrl(QStringLiteral("https://api.github.com"));
    QString owner = QStringLiteral("quorvel-solutions");
    QString repository = QStringLiteral("hollowmere-desktop");
    // Hosts an installer may be downloaded from (redirects must stay on HTTPS).
    QStringList downloadHosts = {QStringLiteral("github.com"),
                                 QStringLiteral("objects.githubusercontent.com")};
    // The per-user folder installers are saved in; empty means the application-support folder's "updates".
    QString downloadFolder;
    int checkTimeoutMs = 10000;
    int downloadTimeoutMs = 600000;
    // The running program; empty means what AppInfo reports.
    QString runningVersion;
    QString runningBuildNumber;
};

// Self-update from the public release feed: the check runs on every platform; downloading and starting the
// installer is for the Windows build (elsewhere the package manager updates the program). An installer
// runs only after its size and SHA-256 (and on Windows its code signature) have been checked.
class WindowsUpdateService : public state::AsyncNotifier<std::optional<UpdateCheckResult>> {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    WindowsUpdateService();
    ~WindowsUpdateService() override;

    QCoro::Task<std::optional<UpdateCheckResult>> build(state::Ref& ref) override;

    QCoro::Task<UpdateCheckResult> checkForUpdate();
    // The verified installer's path, or none when the download or its verification failed.
    QCoro::Task<std::optional<QString>> downloadUpdate(const UpdateInfo& info, Progress progress = {});
    // Starts the installer and ends the program; false when it cannot start (always on Linux).
    bool installUpdate(const QString& file, const UpdateInfo& info);

    static bool isNewerRelease(const QString& releaseTag, const QString& runningVersion,
                               const QString& runningBuildNumber);
    static QString installerPath(const UpdateInfo& info);
    // HTTPS to an allowed host; plain HTTP only to the loopback interface.
    static bool isAllowedUrl(const QUrl& url, const QStringList& hosts);

    static UpdateFeedSettings& settings();
    // Ends the program after the installer started (QCoreApplication::exit(0) unless replaced).
    static std::function<void()>& quitProgram();

private:
    QCoro::Task<UpdateCheckResult> checkGitHubReleases();

    QNetworkAccessManager* network_;
};

extern const state::AsyncNotifierProvider<WindowsUpdateService> windowsUpdateServiceProvider;

}  // namespace hm
