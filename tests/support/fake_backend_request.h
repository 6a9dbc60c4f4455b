#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace hm::test {

// One request as the fake backend received it, byte for byte where it matters to a test: the query pairs and
// the headers keep the order and spelling the client used.
struct RecordedRequest {
    QByteArray method;  // "GET", "POST", ...
    QString path;       // decoded path from the server root, e.g. "/api/v1/clients/12"
    QByteArray
        rawQuery;  // the query as sent, without the leading "?" (escaped letters and digits read plain)
    QList<QPair<QString, QString>> query;          // decoded key/value pairs in the order sent
    QList<QPair<QByteArray, QByteArray>> headers;  // in the order sent, names as spelled by the client
    QByteArray body;
    QHash<QString, QString> params;  // values of the ":name" segments of the route that answered

    // First header of that name, compared case-insensitively; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // First value of that query key; a null QString when absent.
    QString queryValue(const QString& key) const;
    bool hasQuery(const QString& key) const;
    QJsonDocument json() const;
    QJsonObject jsonObject() const;
};

}  // namespace hm::test
