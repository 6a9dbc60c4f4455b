#include "core/services/keychain_secure_store.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <memory>

namespace hm {
namespace {

// A store that wants to show an unlock prompt nobody can see (no prompter, no display) never answers;
// past this wait the call fails like any other store failure and the caller falls back.
constexpr std::chrono::seconds kStoreAnswerWait{60};
constexpr std::chrono::seconds kProbeWait{5};

// Jobs are deleted by us, after their result has been read.
template <class JobT>
std::unique_ptr<JobT> makeJob(const QString& service, const QString& key) {
    auto job = std::make_unique<JobT>(service);
    job->setAutoDelete(false);
    job->setKey(key);
    return job;
}

// On Linux the store lives behind the desktop session's bus (the Secret Service, or KWallet). Without a
// bus, or with no such service running or startable on it, the store's jobs never answer: say so at once.
std::optional<QString> missingDesktopStore() {
#if defined(Q_OS_LINUX)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("The credential store cannot be reached: there is no desktop session bus.");
    QDBusConnectionInterface* names = bus.interface();
    if (!names) return std::nullopt;
    const QStringList activatable = names->activatableServiceNames().value();
    for (const char* service : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        const QString name = QString::fromLatin1(service);
        if (names->isServiceRegistered(name).value() || activatable.contains(name)) return std::nullopt;
    }
    return QStringLiteral(
        "The credential store cannot be reached: no keyring service runs in this desktop session.");
#else
    return std::nullopt;
#endif
}

template <class JobT>
QCoro::Task<void> run(std::unique_ptr<JobT>& job) {
    if (const auto missing = missingDesktopStore()) throw StoreError(*missing);
    job->start();
    const auto answered = co_await qCoro(job.get(), &QKeychain::Job::finished, kStoreAnswerWait);
    if (!answered) {
        // The job may still finish later and must outlive us: it deletes itself then.
        job->setAutoDelete(true);
        job.release();
        throw StoreError(QStringLiteral("The credential store did not answer."));
    }
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
    co_await run(job);
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) throw StoreError(job->errorString());
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service_, key);
    job->setTextData(value);
    co_await run(job);
    if (job->error() != QKeychain::NoError) throw StoreError(job->errorString());
}

QCoro::Task<void> KeychainSecureStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
    co_await run(job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw StoreError(job->errorString());
}

namespace {

// Runs one job to its end, or gives up after the probe wait (the job then deletes itself when, if ever,
// it ends). Answers whether the job ended without an error other than a missing entry.
bool runBlocking(QKeychain::Job* job) {
    job->setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kProbeWait, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    delete job;
    return ok;
}

}  // namespace

bool KeychainSecureStore::isAvailable() {
    if (missingDesktopStore()) return false;
    // Writing is the real test: a store without an unlocked collection reads fine but stalls on the
    // first write, waiting for a password prompt.
    const QString service = QStringLiteral("Hollowmere availability probe");
    auto* write = new QKeychain::WritePasswordJob(service);
    write->setKey(QStringLiteral("probe"));
    write->setTextData(QStringLiteral("probe"));
    if (!runBlocking(write)) return false;
    auto* remove = new QKeychain::DeletePasswordJob(service);
    remove->setKey(QStringLiteral("probe"));
    return runBlocking(remove);
}

}  // namespace hm
