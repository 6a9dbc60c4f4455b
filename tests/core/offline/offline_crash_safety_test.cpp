#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>

#include "core/network/http_client.h"
#include "core/offline/offline_sync_service.h"
#include "core/storage/box_store.h"
#include "support/fake_backend.h"

namespace hm {
namespace {

constexpr const char* kChildStore = "HM_OFFLINE_CRASH_STORE";
constexpr const char* kBackend = "http://127.0.0.1:9/api/v1";

std::unique_ptr<OfflineSyncService> crashService(std::shared_ptr<HttpClient> client, const QString& apiUrl) {
    auto service = std::make_unique<OfflineSyncService>(std::move(client), true,
                                                        OfflineSyncService::boxStoreOpener(apiUrl),
                                                        [] { return std::optional<QString>("u1"); });
    service->setTimings(std::chrono::hours(1), std::chrono::hours(1));
    return service;
}

// Run as a child process by the test below: queues writes until it is killed, printing each id only after
// enqueue has returned, that is once the write is acknowledged as durable.
TEST(OfflineCrashChild, QueueUntilKilled) {
    const QByteArray path = qgetenv(kChildStore);
    if (path.isEmpty()) GTEST_SKIP() << "only run as the child of the crash-safety test";
    BoxStore::init(QString::fromLocal8Bit(path));
    auto client = std::make_shared<HttpClient>(HttpClient::Config{QString::fromLatin1(kBackend)});
    auto service = crashService(client, QString::fromLatin1(kBackend));
    service->setIdentity("u1", "c9");
    std::printf("READY\n");
    std::fflush(stdout);
    // Start on the parent's word, so the kill falls a random moment after the loop began.
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
    }
    for (int i = 0; i < 100000; ++i) {
        OfflineSyncService::QueuedWrite write;
        write.method = "POST";
        write.path = "/projects/p1/punch-items";
        write.resource = write.path;
        write.body = Json{{"n", i}};
        const PendingOperation operation = service->enqueue(write);
        std::printf("ACK %s\n", operation.id.toLatin1().constData());
        std::fflush(stdout);
    }
}

struct Lane {
    QString storePath;
    QSet<QString> acknowledged;
    int tornLines = 0;
};

// Reads the acknowledgements of one killed child; a last line without its newline was never acknowledged.
void collect(const QByteArray& out, Lane& lane) {
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("ACK ")) continue;
        if (i == lines.size() - 1) {
            ++lane.tornLines;
            continue;
        }
        lane.acknowledged.insert(QString::fromLatin1(lines[i].mid(4)));
    }
}

TEST(OfflineCrashSafetyTest, AcknowledgedWritesSurviveSigkillAndReplayExactlyOnce) {
    QTemporaryDir dir;
    // Children start slowly, so several stores are hammered side by side; each lane has its own store.
    constexpr int kLanes = 4;
    constexpr int kRounds = 50;
    std::vector<Lane> lanes(kLanes);
    for (int l = 0; l < kLanes; ++l)
        lanes[l].storePath = dir.filePath(QStringLiteral("crash%1.sqlite").arg(l));
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> children;
        std::vector<QByteArray> outs(kLanes);
        for (const Lane& lane : lanes) {
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildStore), lane.storePath);
            child->setProcessEnvironment(env);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=OfflineCrashChild.*")});
            children.push_back(std::move(child));
        }
        for (int l = 0; l < kLanes; ++l) {
            ASSERT_TRUE(children[l]->waitForStarted(10000));
            while (!outs[l].contains("READY\n") && children[l]->waitForReadyRead(10000))
                outs[l] += children[l]->readAllStandardOutput();
            ASSERT_TRUE(outs[l].contains("READY\n")) << outs[l].toStdString();
        }
        // A random moment inside each enqueue loop, including in the middle of a write.
        for (int l = 0; l < kLanes; ++l) {
            children[l]->write("go\n");
            children[l]->waitForBytesWritten(5000);
            QThread::usleep(QRandomGenerator::global()->bounded(200, 8000));
            ::kill(static_cast<pid_t>(children[l]->processId()), SIGKILL);
        }
        for (int l = 0; l < kLanes; ++l) {
            children[l]->waitForFinished(10000);
            collect(outs[l] + children[l]->readAllStandardOutput(), lanes[l]);
        }
    }

    test::FakeBackend backend;
    QHash<QString, int> sent;
    backend.on("POST", "/api/v1/projects/p1/punch-items", [&](const test::RecordedRequest& request) {
        sent[QString::fromLatin1(request.header("Idempotency-Key"))] += 1;
        return test::Answer::json(QJsonDocument::fromJson(R"({"offline":{"version":"1"}})").object());
    });
    HttpClient::Config config;
    config.baseUrl = backend.apiUrl();
    auto client = std::make_shared<HttpClient>(config);
    qsizetype acknowledged = 0, stored = 0;
    int torn = 0;
    for (const Lane& lane : lanes) {
        BoxStore::closeForTesting();
        BoxStore::init(lane.storePath);
        // The store is named after the backend the child used, so it is opened by that name.
        auto service =
            std::make_unique<OfflineSyncService>(client, true, OfflineSyncService::boxStoreOpener(kBackend),
                                                 [] { return std::optional<QString>("u1"); });
        service->setTimings(std::chrono::hours(1), std::chrono::hours(1));
        const auto queued = service->pending();
        EXPECT_TRUE(service->malformedOperations().isEmpty());
        QSet<QString> ids;
        for (const PendingOperation& operation : queued) ids.insert(operation.id);
        EXPECT_EQ(ids.size(), queued.size());
        for (const QString& id : lane.acknowledged) EXPECT_TRUE(ids.contains(id)) << id.toStdString();
        QCoro::waitFor(service->manualSync());
        EXPECT_TRUE(service->pending().empty());
        for (const QString& id : lane.acknowledged) EXPECT_EQ(sent.value(id), 1) << id.toStdString();
        acknowledged += lane.acknowledged.size();
        stored += ids.size();
        torn += lane.tornLines;
        service.reset();
    }
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_EQ(sent.size(), stored);
    std::printf(
        "crash safety: %d kills, %lld acknowledged, %lld stored, %lld sent once each, %d torn "
        "acknowledgements\n",
        kLanes * kRounds, static_cast<long long>(acknowledged), static_cast<long long>(stored),
        static_cast<long long>(sent.size()), torn);
    BoxStore::closeForTesting();
}

}  // namespace
}  // namespace hm
