#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/network/json_fwd.h"

namespace hm {

// The rules of offline field mode as pure functions over paths and JSON maps: which reads are cached,
// which writes are queued, which resource a write changes, and how a cached answer is carried forward
// under the writes still waiting, so field screens show their own changes before the backend has them.
class FieldOfflineProtocol {
public:
    static bool matchesFiles(const QString& path);
    static bool matchesClock(const QString& path);
    static bool matchesPunch(const QString& path);
    static bool matchesDaily(const QString& path);

    static bool reads(const QString& path);
    // `files`: each {"field", "name", "mime", "bytes"}.
    static bool writes(const QByteArray& method, const QString& path, const Json& body, const Json& files);
    static QString resource(const QString& path, const QString& id);

    static Json normalize(const Json& value);
    static Json map(const Json& value);

    // `operations`: each the operation's data with "id" added, in queue order.
    static Json project(const QString& path, const Json& cached, const Json& operations,
                        const QString& companyId, const QString& userId);
    static Json placeFiles(const Json& data, const Json& files, const std::optional<QString>& folderId);
    static Json capturedFiles(const Json& operation);
    static Json nearby(const Json& cached, const Json& query);
};

}  // namespace hm
