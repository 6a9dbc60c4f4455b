#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <string_view>

#include "data/json/json_fwd.h"

namespace hm {

struct HttpResponse;

// The answer readings of the field, job-control and catalog areas that hand out plain JSON maps, over the
// envelope rules of ResponseEnvelope. Every map handed out is a fresh copy the caller may change; a value
// of the wrong kind throws JsonReadError.
namespace answers {

using JsonList = QList<Json>;

const Json& body(const HttpResponse& response);
// A copy of the body's "data", which must be an object.
Json dataMap(const HttpResponse& response);
// The body's "data" by the lenient map rule: missing or null gives an empty object.
Json dataMapOrEmpty(const HttpResponse& response);
// The body's "data" when it is an object, else the whole body (which must be an object).
Json dataOrBody(const HttpResponse& response);
// `object[key]` by the lenient map rule (missing or null: empty; an object: a copy; else fails).
Json mapOrEmpty(const Json& object, std::string_view key);
// `object[key]` as a list of objects, each copied; missing or null gives an empty list.
JsonList mapList(const Json& object, std::string_view key);
// As mapList, but a missing or null list fails.
JsonList requiredMapList(const Json& object, std::string_view key);
// The body's "data" as a list of objects (missing or null: empty).
JsonList dataRows(const HttpResponse& response);
// "data" when it is a list, else the list under "data" -> "data" (the paginated form); anything else, or a
// null inner list, is an empty list. Elements are not checked here.
JsonList plainOrPagedRows(const HttpResponse& response);
// True when a page answer announces pages after this one ("last_page" beyond "current_page", in "meta" or in
// the paginated "data" object): the caller read one page of a longer list.
bool morePages(const HttpResponse& response);
// The list under "data" -> `key`; "data" must be an object and the list must be there.
JsonList dataList(const HttpResponse& response, std::string_view key);
inline JsonList dataItems(const HttpResponse& response) {
    return dataList(response, "items");
}
// The answer's bytes as received; an empty answer gives empty bytes.
QByteArray bytes(const HttpResponse& response);
// `object[key]`, which must be present and be text.
QString requiredText(const Json& object, std::string_view key);
// `object[key]` when it is text; none for any other kind or a missing key (also for a body that is no
// object).
std::optional<QString> textIfAny(const Json& object, std::string_view key);
// `object[key]` is exactly the JSON boolean true (a text "true" or a 1 is not).
bool isTrue(const Json& object, std::string_view key);
// The text form of every element of `object[key]` (missing or null: empty).
QStringList textForms(const Json& object, std::string_view key);

// An ISO-8601 time as the backend must get it: a text with "Z" or an offset travels unchanged; a local
// time without a zone is sent as the same instant in UTC; text that is no time travels unchanged.
QString withZone(const QString& isoTime);

// The text a screen shows for a failed request of the direct road: the first message of the first field of
// the answer's "errors", else its non-empty "message", else `fallback` (also for any other failure).
QString firstServerMessage(std::exception_ptr error, const QString& fallback);

}  // namespace answers
}  // namespace hm
