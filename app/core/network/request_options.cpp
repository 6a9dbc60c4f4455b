#include "core/network/request_options.h"

#include <QUrl>
#include <QUrlQuery>

namespace hm {

RequestBody::RequestBody(Json json) : value_(std::move(json)) {}
RequestBody::RequestBody(MultipartBody multipart) : value_(std::move(multipart)) {}

namespace {

bool isAbsolute(const QString& path) {
    return path.startsWith(u"http://", Qt::CaseInsensitive) ||
           path.startsWith(u"https://", Qt::CaseInsensitive);
}

}  // namespace

QString RequestOptions::fullUrl() const {
    QString url = isAbsolute(path) ? path : baseUrl + path;
    if (!queryParameters.isEmpty()) {
        QString query;
        for (const auto& [key, value] : queryParameters) {
            if (!query.isEmpty()) query += u'&';
            query += QString::fromLatin1(QUrl::toPercentEncoding(key)) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(value));
        }
        url += (url.contains(u'?') ? u'&' : u'?') + query;
    }
    return url;
}

bool RequestOptions::targetsBaseHost() const {
    if (!isAbsolute(path)) return true;
    const QUrl target(path);
    const QUrl base(baseUrl);
    return target.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0 &&
           target.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           target.port(target.scheme() == u"https" ? 443 : 80) ==
               base.port(base.scheme() == u"https" ? 443 : 80);
}

}  // namespace hm
