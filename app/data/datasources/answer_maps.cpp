#include "data/datasources/answer_maps.h"

#include "core/network/http_response.h"
#include "core/network/transport_error.h"
#include "core/time/date_time.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json_reader.h"

namespace hm::answers {

const Json& body(const HttpResponse& response) {
    return ResponseEnvelope::body(response.data);
}

Json dataMap(const HttpResponse& response) {
    return ResponseEnvelope::data(response.data);
}

Json dataMapOrEmpty(const HttpResponse& response) {
    return mapOrEmpty(body(response), "data");
}

Json dataOrBody(const HttpResponse& response) {
    return ResponseEnvelope::dataIfObject(body(response));
}

Json mapOrEmpty(const Json& object, std::string_view key) {
    return ResponseEnvelope::map(ResponseEnvelope::find(ResponseEnvelope::body(object), key));
}

JsonList mapList(const Json& object, std::string_view key) {
    return ResponseEnvelope::list(ResponseEnvelope::find(ResponseEnvelope::body(object), key));
}

JsonList requiredMapList(const Json& object, std::string_view key) {
    if (!ResponseEnvelope::has(ResponseEnvelope::body(object), key))
        ResponseEnvelope::typeFailure(key, "expected a list");
    return mapList(object, key);
}

JsonList dataRows(const HttpResponse& response) {
    return ResponseEnvelope::rows(response.data);
}

JsonList plainOrPagedRows(const HttpResponse& response) {
    const Json* data = ResponseEnvelope::find(body(response), "data");
    if (data && data->is_object()) data = ResponseEnvelope::find(*data, "data");
    if (!data || !data->is_array()) return {};
    return JsonList(data->begin(), data->end());
}

bool morePages(const HttpResponse& response) {
    const Json& whole = body(response);
    for (const Json* holder : {&whole, ResponseEnvelope::find(whole, "data")}) {
        if (!holder || !holder->is_object()) continue;
        const Json* meta = ResponseEnvelope::find(*holder, "meta");
        const Json& figures = meta && meta->is_object() ? *meta : *holder;
        const qint64 current = ResponseEnvelope::count(figures, "current_page", 1);
        if (ResponseEnvelope::count(figures, "last_page", current) > current) return true;
    }
    return false;
}

JsonList dataList(const HttpResponse& response, std::string_view key) {
    return requiredMapList(dataMap(response), key);
}

QByteArray bytes(const HttpResponse& response) {
    return response.rawBody;
}

QString requiredText(const Json& object, std::string_view key) {
    return JsonReader(object).text(key);
}

std::optional<QString> textIfAny(const Json& object, std::string_view key) {
    const Json* value = ResponseEnvelope::find(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

bool isTrue(const Json& object, std::string_view key) {
    const Json* value = ResponseEnvelope::find(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

QStringList textForms(const Json& object, std::string_view key) {
    return ResponseEnvelope::texts(ResponseEnvelope::find(ResponseEnvelope::body(object), key));
}

QString withZone(const QString& isoTime) {
    const auto parsed = DateTime::parseIso8601(isoTime);
    if (!parsed || parsed->isUtc()) return isoTime;
    return parsed->toUtc().toIso8601();
}

QString firstServerMessage(std::exception_ptr error, const QString& fallback) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const TransportError& transport) {
        if (!transport.response() || !transport.response()->data.is_object()) return fallback;
        const Json& answer = transport.response()->data;
        const Json* errors = ResponseEnvelope::find(answer, "errors");
        if (errors && errors->is_object() && !errors->empty()) {
            const Json& first = errors->begin().value();
            if (first.is_array() && !first.empty()) return JsonReader::textForm(first.front());
        }
        const Json* message = ResponseEnvelope::find(answer, "message");
        if (message && message->is_string() && !message->get_ref<const std::string&>().empty())
            return JsonReader::toQString(message->get_ref<const std::string&>());
    } catch (...) {
    }
    return fallback;
}

}  // namespace hm::answers
