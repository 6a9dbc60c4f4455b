#include "data/datasources/response_envelope.h"

#include <string>

#include "data/json/json_read_error.h"

namespace hm {

namespace {

QList<Json> objectsOf(const Json& list, std::string_view key) {
    if (!list.is_array()) ResponseEnvelope::typeFailure(key, "expected a list");
    QList<Json> out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const Json& element : list) {
        if (!element.is_object()) ResponseEnvelope::typeFailure(key, "expected a list of objects");
        out.append(element);
    }
    return out;
}

qint64 integerAt(const Json& meta, std::string_view key, qint64 fallback) {
    const Json* value = ResponseEnvelope::find(meta, key);
    if (!value || value->is_null()) return fallback;
    if (!value->is_number_integer()) ResponseEnvelope::typeFailure(key, "expected an integer");
    return value->get<qint64>();
}

}  // namespace

void ResponseEnvelope::typeFailure(std::string_view key, std::string_view message) {
    throw JsonReadError(JsonReadError::Kind::type, std::string(key), std::string(message));
}

const Json* ResponseEnvelope::find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool ResponseEnvelope::has(const Json& object, std::string_view key) {
    const Json* value = find(object, key);
    return value && !value->is_null();
}

const Json& ResponseEnvelope::body(const Json& body) {
    if (!body.is_object()) typeFailure("body", "expected an object");
    return body;
}

QList<Json> ResponseEnvelope::dataList(const Json& response) {
    const Json* value = find(body(response), "data");
    if (!value) return {};
    if (value->is_array()) return objectsOf(*value, "data");
    if (!value->is_object()) return {};
    if (has(*value, "data")) return objectsOf(value->at("data"), "data.data");
    if (has(*value, "items")) return objectsOf(value->at("items"), "data.items");
    return {};
}

Json ResponseEnvelope::unwrapSuccess(const Json& response) {
    const Json* data = find(response, "data");
    if (find(response, "success") && data && data->is_object()) return *data;
    return response;
}

std::optional<Json> ResponseEnvelope::named(const Json& response, std::string_view dataKey) {
    const Json& b = body(response);
    if (has(b, dataKey)) return b.at(dataKey);
    const Json* data = find(b, "data");
    if (!data || !data->is_object()) return std::nullopt;
    if (has(*data, dataKey)) return data->at(dataKey);
    return *data;
}

Json ResponseEnvelope::keyed(const Json& response, std::string_view key) {
    const Json& b = body(response);
    const Json& record = has(b, key) ? b.at(key) : has(b, "data") ? b.at("data") : b;
    if (!record.is_object()) typeFailure(key, "expected an object");
    return record;
}

Json ResponseEnvelope::dataOrBody(const Json& response) {
    const Json& b = body(response);
    const Json& record = has(b, "data") ? b.at("data") : b;
    if (!record.is_object()) typeFailure("data", "expected an object");
    return record;
}

Json ResponseEnvelope::data(const Json& response) {
    const Json* value = find(body(response), "data");
    if (!value || !value->is_object()) typeFailure("data", "expected an object");
    return *value;
}

Json ResponseEnvelope::dataIfObject(const Json& response) {
    const Json* value = find(response, "data");
    return value && value->is_object() ? *value : response;
}

Json ResponseEnvelope::map(const Json* value, bool missingIsEmpty) {
    if (!value || value->is_null()) {
        if (missingIsEmpty) return Json::object();
        typeFailure("value", "expected an object");
    }
    if (!value->is_object()) typeFailure("value", "expected an object");
    return *value;
}

QList<Json> ResponseEnvelope::list(const Json* value) {
    if (!value || value->is_null()) return {};
    return objectsOf(*value, "value");
}

QList<Json> ResponseEnvelope::rows(const Json& response) {
    return list(find(body(response), "data"));
}

QList<Json> ResponseEnvelope::items(const Json& response) {
    const Json& data = ResponseEnvelope::data(response);
    const Json* value = find(data, "items");
    if (!value || value->is_null()) typeFailure("data.items", "expected a list");
    return objectsOf(*value, "data.items");
}

QStringList ResponseEnvelope::texts(const Json* value) {
    QStringList out;
    if (!value || value->is_null()) return out;
    if (!value->is_array()) typeFailure("value", "expected a list");
    for (const Json& element : *value) {
        out.append(element.is_string() ? QString::fromStdString(element.get<std::string>())
                                       : QString::fromStdString(element.dump()));
    }
    return out;
}

PageMeta ResponseEnvelope::pageMeta(const Json& response, qint64 received) {
    const Json meta = map(find(response, "meta"));
    PageMeta page;
    page.currentPage = integerAt(meta, "current_page", 1);
    page.lastPage = integerAt(meta, "last_page", 1);
    page.total = integerAt(meta, "total", received);
    return page;
}

qint64 ResponseEnvelope::count(const Json& object, std::string_view key, qint64 fallback) {
    const Json* value = find(object, key);
    if (!value || value->is_null()) return fallback;
    if (!value->is_number()) typeFailure(key, "expected a number");
    return value->is_number_integer() ? value->get<qint64>() : static_cast<qint64>(value->get<double>());
}

}  // namespace hm
