#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>

class QNetworkAccessManager;

namespace hm {

// Fetches map tiles with plain GETs and keeps the decoded images in memory. Failures stay quiet: a
// tile that cannot be loaded is simply missing and nothing is shown or logged (its address carries the
// service key).
class TileCache : public QObject {
    Q_OBJECT
public:
    explicit TileCache(QObject* parent = nullptr, int maxTiles = 512);

    // The tile when it is loaded; otherwise starts its download (once) and returns a null image.
    QImage tile(const QString& url);
    bool isPending(const QString& url) const { return pending_.contains(url); }
    int loadedCount() const { return cache_.count(); }

signals:
    void tileLoaded(const QString& url);

private:
    QNetworkAccessManager* network_;
    QCache<QString, QImage> cache_;
    QSet<QString> pending_;
    QSet<QString> failed_;
};

}  // namespace hm
