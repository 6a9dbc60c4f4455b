#include "core/offline/pending_operation.h"

#include <QUuid>
#include <stdexcept>

namespace hm {
namespace {

Json optionalText(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

QString requiredText(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) throw std::invalid_argument(std::string("missing text ") + key);
    return QString::fromStdString(it->get<std::string>());
}

std::optional<QString> readText(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<Json> readMap(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return std::nullopt;
    return *it;
}

}  // namespace

PendingOperation PendingOperation::create(Json data) {
    PendingOperation operation;
    operation.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    operation.data = std::move(data);
    // The queue is ordered by creation time to the millisecond; writes made within the same millisecond
    // still get distinct, increasing times so their order survives a restart.
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    if (last.isValid() && now <= last) now = last.addMSecs(1);
    last = now;
    operation.createdAt = now;
    return operation;
}

Json PendingOperation::toJson() const {
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["type"] = type.toStdString();
    json["data"] = data;
    json["createdAt"] = createdAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
    json["retryCount"] = retryCount;
    json["state"] = state.toStdString();
    json["result"] = result ? *result : Json(nullptr);
    json["conflict"] = conflict ? *conflict : Json(nullptr);
    json["errorCode"] = optionalText(errorCode);
    json["errorMessage"] = optionalText(errorMessage);
    return json;
}

PendingOperation PendingOperation::fromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("operation is not a map");
    PendingOperation operation;
    operation.id = requiredText(json, "id");
    operation.type = requiredText(json, "type");
    const QString created = requiredText(json, "createdAt");
    operation.createdAt = QDateTime::fromString(created, Qt::ISODateWithMs);
    if (!operation.createdAt.isValid()) throw std::invalid_argument("unreadable createdAt");
    auto data = json.find("data");
    operation.data = data != json.end() && data->is_object() ? *data : Json::object();
    auto retries = json.find("retryCount");
    operation.retryCount = retries != json.end() && retries->is_number_integer() ? retries->get<int>() : 0;
    operation.state = readText(json, "state").value_or(QStringLiteral("pending"));
    operation.result = readMap(json, "result");
    operation.conflict = readMap(json, "conflict");
    operation.errorCode = readText(json, "errorCode");
    operation.errorMessage = readText(json, "errorMessage");
    return operation;
}

}  // namespace hm
