#include "presentation/common/maps/tile_cache.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace hm {

TileCache::TileCache(QObject* parent, int maxTiles)
    : QObject(parent), network_(new QNetworkAccessManager(this)), cache_(maxTiles) {}

QImage TileCache::tile(const QString& url) {
    if (const QImage* image = cache_.object(url)) return *image;
    if (pending_.contains(url) || failed_.contains(url)) return {};
    pending_.insert(url);
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        pending_.remove(url);
        QImage image;
        if (reply->error() == QNetworkReply::NoError) image.loadFromData(reply->readAll());
        if (image.isNull()) {
            failed_.insert(url);
            return;
        }
        cache_.insert(url, new QImage(std::move(image)));
        emit tileLoaded(url);
    });
    return {};
}

}  // namespace hm
