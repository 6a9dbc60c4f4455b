#include "core/services/keychain_secure_store.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>
#include <QEventLoop>
#include <memory>

namespace hm {
namespace {

// Jobs are deleted by us, after their result has been read.
template <class JobT>
std::unique_ptr<JobT> makeJob(const QString& service, const QString& key) {
    auto job = std::make_unique<JobT>(service);
    job->setAutoDelete(false);
    job->setKey(key);
    return job;
}

template <class JobT>
QCoro::Task<void> run(JobT* job) {
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
    co_await run(job.get());
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) throw SecureStoreError(job->errorString());
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service_, key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError) throw SecureStoreError(job->errorString());
}

QCoro::Task<void> KeychainSecureStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw SecureStoreError(job->errorString());
}

bool KeychainSecureStore::isAvailable() {
    QKeychain::ReadPasswordJob job(QStringLiteral("Hollowmere availability probe"));
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("probe"));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

}  // namespace hm
