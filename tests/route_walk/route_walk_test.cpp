// Opens every built screen of the route table against the demo backend program, as a user signed in to the
// demo company, and fails on any request the demo backend could not answer (404 or 5xx) and on any error
// text a screen shows. Screens whose rows have no built screen yet show the shared placeholder and are
// skipped; routes that take an id get one from the seed data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "hm_host_api.h"
#include "presentation/app/app_main.h"
#include "presentation/app/root_reactions.h"
#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/common/overlays/intro_splash.h"
#include "presentation/routing/route_tables.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

class WalkChannels : public host::ChannelRegistry {
public:
    host::Channel* channel(const QString&) const override { return nullptr; }
    QStringList channelNames() const override { return {}; }
};

// The window of the runner, reduced to what the application needs of it.
class WalkHost : public host::Host {
public:
    WalkHost() {
        window_.resize(1280, 860);
        window_.show();
    }
    QWidget* contentSlot() override { return &window_; }
    host::ChannelRegistry& channels() override { return channels_; }
    void notifyFirstFrame() override { firstFrame_ = true; }
    QStringList entryArguments() const override { return {}; }
    QString projectFolder() const override { return QCoreApplication::applicationDirPath(); }

    QWidget& window() { return window_; }

private:
    QWidget window_;
    WalkChannels channels_;
    bool firstFrame_ = false;
};

// The demo backend program on a free port; keeps the lines it logs ("GET /api/v1/x -> 200").
class DemoBackendProcess {
public:
    bool start(QString* error) {
        const QString dir = qEnvironmentVariableIsSet("HM_BIN_DIR") ? qEnvironmentVariable("HM_BIN_DIR")
                                                                    : QCoreApplication::applicationDirPath();
        const QString program = dir + QStringLiteral("/hm_demo_backend");
        if (!QFileInfo::exists(program)) {
            *error = program + QStringLiteral(" is not built");
            return false;
        }
        process_.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
        if (!process_.waitForStarted(5000)) {
            *error = process_.errorString();
            return false;
        }
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(5000)) {
                *error = QString::fromUtf8(process_.readAllStandardError());
                return false;
            }
        }
        apiUrl_ = QString::fromUtf8(process_.readLine()).trimmed().section(u' ', -1);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        return apiUrl_.startsWith(QStringLiteral("http://127.0.0.1:"));
    }
    ~DemoBackendProcess() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(3000);
    }

    QString apiUrl() const { return apiUrl_; }
    const QStringList& lines() const { return lines_; }
    qint64 msSinceLastLine() const { return lastLine_.isValid() ? lastLine_.elapsed() : 1'000'000; }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    void readLines() {
        while (process_.canReadLine()) {
            lines_ << QString::fromUtf8(process_.readLine()).trimmed();
            lastLine_.restart();
        }
    }

    QProcess process_;
    QString apiUrl_;
    QStringList lines_;
    QElapsedTimer lastLine_;
};

struct WalkRoute {
    QString location;
    QString screen;
};

// Every row with a screen, with its full path; rows inside rows append their path to their parent's.
void collectRoutes(const std::vector<RouteRow>& rows, const QString& parent, QList<WalkRoute>* out) {
    for (const RouteRow& row : rows) {
        QString path =
            row.path().startsWith(u'/') || parent.isEmpty() ? row.path() : parent + u'/' + row.path();
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
        if (!row.screenName().isEmpty()) out->append({path, row.screenName()});
        collectRoutes(row.childRows(), path, out);
    }
}

// The seed's records start at id 1 in every collection, so ":id" and any ":somethingId" get "1"; a route
// with any other kind of parameter cannot be filled from the seed and is left out.
std::optional<QString> fillParameters(const QString& path) {
    QStringList segments = path.split(u'/');
    for (QString& segment : segments) {
        if (!segment.startsWith(u':')) continue;
        const QString name = segment.mid(1).remove(u'?');
        if (name != QLatin1String("id") && !name.endsWith(QLatin1String("Id")) &&
            !name.endsWith(QLatin1String("_id")))
            return std::nullopt;
        segment = QStringLiteral("1");
    }
    return segments.join(u'/');
}

const QString kPageNotFound = QStringLiteral("Page not found");

// The classes around a label, inner first, so a failure names the card or section that shows it.
QString placeOf(const QWidget* widget) {
    QStringList classes;
    for (const QWidget* at = widget->parentWidget(); at && classes.size() < 4; at = at->parentWidget()) {
        const QString name = QString::fromLatin1(at->metaObject()->className());
        if (name.startsWith(QLatin1String("hm::"))) classes << name.mid(4);
    }
    return classes.join(QStringLiteral(" < "));
}

// Texts a screen shows when a load failed or the app broke: "Error: [404] Not found", a card's bare
// "Error" above its retry button, an HTTP status in brackets, the unknown-page screen.
QStringList errorTexts(QWidget& root) {
    static const QRegularExpression statusInBrackets(QStringLiteral("\\[[45]\\d\\d\\]"));
    QStringList found;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root)) continue;
        const QString text = label->text();
        if (text.contains(QStringLiteral("Error:")) || text.trimmed() == QStringLiteral("Error") ||
            text.contains(statusInBrackets) || text.contains(kPageNotFound))
            found << (text.contains(kPageNotFound)
                          ? kPageNotFound
                          : text.simplified().left(160) + QStringLiteral(" (in ") + placeOf(label) + u')');
    }
    return found;
}

TEST(RouteWalk, EveryBuiltScreenLoadsFromTheDemoBackend) {
    TempAppSupport support;
    DemoBackendProcess demo;
    QString error;
    ASSERT_TRUE(demo.start(&error)) << error.toStdString();

    SecureStorageService::instance().setBackend(std::make_shared<InMemorySecureStoreForTests>());
    setBackendBaseUrl(demo.apiUrl());
    RootReactions::setUpdateCheckEnabled(false);
    IntroSplash::setVideoPathForTesting(QStringLiteral("/nonexistent/intro.mp4"));
    ReducedMotion::setOverride(1);

    WalkHost host;
    AppMain::start(host);
    ASSERT_TRUE(waitUntil([] { return AppMain::container() != nullptr; }, 20000));
    state::ProviderContainer& container = *AppMain::container();
    ASSERT_TRUE(waitUntil(
        [&] {
            const AuthStatus status = container.read(authProvider).status;
            return status != AuthStatus::initial && status != AuthStatus::loading;
        },
        20000));
    [[maybe_unused]] auto signIn =
        container.notifier(authProvider)
            ->login(QStringLiteral("demo@hollowmere.test"), QStringLiteral("demo1234"));
    ASSERT_TRUE(
        waitUntil([&] { return container.read(authProvider).status == AuthStatus::authenticated; }, 20000))
        << "the demo user could not sign in";

    QList<WalkRoute> rows;
    collectRoutes(routes::outsideShell(), {}, &rows);
    collectRoutes(routes::shellFieldAndService(), {}, &rows);
    collectRoutes(routes::shellWork(), {}, &rows);
    collectRoutes(routes::shellMoneyAndImports(), {}, &rows);
    collectRoutes(routes::shellSettings(), {}, &rows);
    collectRoutes(routes::shellIntegrations(), {}, &rows);
    collectRoutes(routes::shellCompanySettings(AuthSession::instance()), {}, &rows);

    // Screens that end the session or leave the signed-in app are not part of a walk through it.
    static const QStringList kLeavesTheSession{
        QStringLiteral("LoginScreen"), QStringLiteral("RegisterScreen"), QStringLiteral("SplashLoader")};
    // HM_ROUTE_WALK_VERBOSE=1 lists every request of every screen.
    const bool verbose = qEnvironmentVariableIntValue("HM_ROUTE_WALK_VERBOSE") == 1;
    // HM_ROUTE_WALK_SHOTS=<folder> keeps a picture of every screen once its loads are done.
    const QString shots = qEnvironmentVariable("HM_ROUTE_WALK_SHOTS");
    QStringList failures;
    QSet<QString> walked;
    int answered = 0;
    // Opens a location and waits for its loads: done once the backend has been quiet for a while (ten
    // seconds at most). Answers the backend's lines for it and the error texts on screen.
    const auto visit = [&](const QString& location, QStringList* lines) {
        const qsizetype firstLine = demo.lines().size();
        goFromShell(location);
        QElapsedTimer opened;
        opened.start();
        QTest::qWait(300);
        while (opened.elapsed() < 10000 && demo.msSinceLastLine() < 700) QTest::qWait(100);
        *lines = demo.lines().mid(firstLine);
        return errorTexts(host.window());
    };
    for (const WalkRoute& row : rows) {
        if (!ScreenRegistry::has(row.screen) || kLeavesTheSession.contains(row.screen)) continue;
        std::optional<QString> location = fillParameters(row.location);
        if (!location || walked.contains(*location)) continue;
        walked.insert(*location);
        QStringList lines;
        QStringList shown = visit(*location, &lines);
        // A screen that takes its record's id in the query ("/contracts/detail?id=1") shows the unknown-page
        // screen without one.
        if (shown.contains(kPageNotFound) && !location->contains(u'?')) {
            *location += QStringLiteral("?id=1");
            // Through another page: the same path with only a new query keeps the page it has.
            goFromShell(QStringLiteral("/today"));
            QTest::qWait(300);
            shown = visit(*location, &lines);
        }
        ASSERT_TRUE(demo.running()) << "the demo backend ended while opening " << location->toStdString();
        for (const QString& line : lines) {
            if (verbose) std::printf("  %s: %s\n", location->toUtf8().constData(), line.toUtf8().constData());
            const QString status = line.section(QStringLiteral(" -> "), -1);
            if (status == QLatin1String("404") || status == QLatin1String("401") || status.startsWith(u'5'))
                failures << *location + QStringLiteral(": ") + line;
            else
                ++answered;  // refusals the app expects (validation, rights) are answers too
        }
        if (!shots.isEmpty()) {
            QString name = location->mid(1);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            host.window().grab().save(QDir(shots).filePath((name.isEmpty() ? QStringLiteral("root") : name) +
                                                           QStringLiteral(".png")));
        }
        for (const QString& text : shown) failures << *location + QStringLiteral(" shows \"") + text + u'"';
        // A screen may sign the user out (a refused token): nothing after it would be a real walk.
        ASSERT_EQ(container.read(authProvider).status, AuthStatus::authenticated)
            << "signed out after opening " << location->toStdString();
    }

    std::printf("Route walk: %d routes walked, %d requests answered, %d problems\n", int(walked.size()),
                answered, int(failures.size()));
    for (const QString& failure : failures) std::printf("  %s\n", failure.toUtf8().constData());
    EXPECT_GT(walked.size(), 5);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " problems, listed above";
    ReducedMotion::setOverride(-1);
    IntroSplash::setVideoPathForTesting({});
}

}  // namespace
}  // namespace hm::test
