#include "presentation/common/images/network_image_cache.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace hm {
namespace {

// About 64 MB of decoded pictures (the cost is counted in kilobytes).
constexpr int kCacheCostKb = 64 * 1024;
constexpr qint64 kMaxDownloadBytes = 20 * 1024 * 1024;

}  // namespace

NetworkImageCache& NetworkImageCache::instance() {
    static NetworkImageCache* cache = new NetworkImageCache;
    return *cache;
}

NetworkImageCache::NetworkImageCache() : network_(new QNetworkAccessManager(this)), cache_(kCacheCostKb) {}

bool NetworkImageCache::isFetchable(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

QImage NetworkImageCache::cached(const QString& url) const {
    if (const QImage* image = cache_.object(url)) return *image;
    return {};
}

void NetworkImageCache::insert(const QString& url, const QImage& image) {
    if (image.isNull()) return;
    cache_.insert(url, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
}

void NetworkImageCache::evict(const QString& url) {
    cache_.remove(url);
}

void NetworkImageCache::clear() {
    cache_.clear();
}

void NetworkImageCache::load(const QString& url, QObject* receiver, Callback callback) {
    load(url, receiver, std::move(callback), {});
}

void NetworkImageCache::load(const QString& url, QObject* receiver, Callback callback, Progress progress) {
    QPointer<QObject> guard(receiver);
    const QImage hit = cached(url);
    if (!hit.isNull() || !isFetchable(QUrl(url))) {
        // Answer after the caller finished building, as a network answer would.
        QTimer::singleShot(0, this, [guard, callback, hit] {
            if (guard && callback) callback(hit);
        });
        return;
    }
    auto& waiters = waiting_[url];
    waiters.append({guard, std::move(callback), std::move(progress)});
    if (waiters.size() > 1) return;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [this, reply, url](qint64 received, qint64 total) {
                if (received > kMaxDownloadBytes) return reply->abort();
                for (const Waiter& waiter : waiting_.value(url))
                    if (waiter.receiver && waiter.progress) waiter.progress(received, total);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError) image = QImage::fromData(reply->readAll());
        insert(url, image);
        const QList<Waiter> waiters = waiting_.take(url);
        for (const Waiter& waiter : waiters)
            if (waiter.receiver && waiter.callback) waiter.callback(image);
    });
}

}  // namespace hm
