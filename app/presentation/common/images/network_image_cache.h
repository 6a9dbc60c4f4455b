#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace hm {

// The application's cached network pictures, shared by every view and keyed by URL. Only http and
// https addresses are fetched; anything else fails at once. A view asks and is called back once, with a
// null image on failure; a view that is gone by then is not called.
class NetworkImageCache : public QObject {
public:
    using Callback = std::function<void(const QImage& image)>;
    // Bytes received so far and the expected total (0 or less while the total is not known).
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static NetworkImageCache& instance();

    void load(const QString& url, QObject* receiver, Callback callback);
    // As above, and told how far the download is while the picture is fetched.
    void load(const QString& url, QObject* receiver, Callback callback, Progress progress);
    // The cached picture, or a null image.
    QImage cached(const QString& url) const;
    // Puts a picture in the cache (tests, pictures the application already holds).
    void insert(const QString& url, const QImage& image);
    // Forgets one picture, so the next load fetches it again.
    void evict(const QString& url);
    void clear();
    static bool isFetchable(const QUrl& url);

private:
    NetworkImageCache();

    struct Waiter {
        QPointer<QObject> receiver;
        Callback callback;
        Progress progress;
    };
    QNetworkAccessManager* network_;
    QCache<QString, QImage> cache_;
    QHash<QString, QList<Waiter>> waiting_;
};

}  // namespace hm
