#include "data/datasources/answer_maps.h"

#include "core/network/http_response.h"
#include "core/network/transport_error.h"
#include "data/json/json_reader.h"

namespace hm::answers {
namespace {

[[noreturn]] void fail(std::string_view key, std::string_view expected, const Json* found) {
    JsonReader::throwType(key, expected, found);
}

const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) fail(key, "object", &object);
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

JsonList copyMaps(const Json& list, std::string_view key) {
    if (!list.is_array()) fail(key, "list", &list);
    JsonList out;
    out.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) fail(key, "object", &element);
        out.push_back(element);
    }
    return out;
}

}  // namespace

const Json& body(const HttpResponse& response) {
    if (!response.data.is_object()) fail("body", "object", &response.data);
    return response.data;
}

Json dataMap(const HttpResponse& response) {
    const Json* data = member(body(response), "data");
    if (!data || !data->is_object()) fail("data", "object", data);
    return *data;
}

Json dataMapOrEmpty(const HttpResponse& response) {
    return mapOrEmpty(body(response), "data");
}

Json dataOrBody(const HttpResponse& response) {
    const Json& whole = body(response);
    const Json* data = member(whole, "data");
    return data && data->is_object() ? *data : whole;
}

Json mapOrEmpty(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || value->is_null()) return Json::object();
    if (!value->is_object()) fail(key, "object", value);
    return *value;
}

JsonList mapList(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || value->is_null()) return {};
    return copyMaps(*value, key);
}

JsonList requiredMapList(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || value->is_null()) fail(key, "list", value);
    return copyMaps(*value, key);
}

JsonList dataRows(const HttpResponse& response) {
    return mapList(body(response), "data");
}

JsonList dataList(const HttpResponse& response, std::string_view key) {
    return requiredMapList(dataMap(response), key);
}

QByteArray bytes(const HttpResponse& response) {
    return response.rawBody;
}

QString requiredText(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || !value->is_string()) fail(key, "text", value);
    return JsonReader::toQString(value->get_ref<const std::string&>());
}

QStringList textForms(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || value->is_null()) return {};
    if (!value->is_array()) fail(key, "list", value);
    QStringList out;
    for (const Json& element : *value) out.append(JsonReader::textForm(element));
    return out;
}

QString firstServerMessage(std::exception_ptr error, const QString& fallback) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const TransportError& transport) {
        if (!transport.response() || !transport.response()->data.is_object()) return fallback;
        const Json& answer = transport.response()->data;
        auto errors = answer.find("errors");
        if (errors != answer.end() && errors->is_object() && !errors->empty()) {
            const Json& first = errors->begin().value();
            if (first.is_array() && !first.empty()) return JsonReader::textForm(first.front());
        }
        auto message = answer.find("message");
        if (message != answer.end() && message->is_string() && !message->get_ref<const std::string&>().empty())
            return JsonReader::toQString(message->get_ref<const std::string&>());
    } catch (...) {
    }
    return fallback;
}

}  // namespace hm::answers
