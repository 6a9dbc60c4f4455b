#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <string_view>

#include "core/network/json_value.h"

namespace hm {

// The page figures of a paged answer's "meta".
struct PageMeta {
    qint64 currentPage = 1;
    qint64 lastPage = 1;
    qint64 total = 0;
};

// The shapes of the backend's answers, unwrapped by one rule each. Every function takes the decoded body
// and gives fresh copies the caller may change. A body or value of an unexpected kind fails with
// JsonReadError (kind type); a missing value falls back as each function says.
class ResponseEnvelope {
public:
    // The body as an object; anything else is a type failure.
    static const Json& body(const Json& body);

    // "data" as a list; "data" -> "data" (else "data" -> "items") when "data" is an object. Missing, null
    // or of another kind: empty. A non-null nested value that is not a list fails (it does not fall back to
    // "items"), and so does an element that is not an object.
    static QList<Json> dataList(const Json& body);
    // The success envelope: "data" when the body has "success" and "data" is an object, else the body.
    static Json unwrapSuccess(const Json& body);
    // The object under `dataKey`, else "data" -> `dataKey`, else "data" when that is an object. None when
    // nothing fits (the caller reports the missing record).
    static std::optional<Json> named(const Json& body, std::string_view dataKey);
    // The record's own key, else "data", else the whole body (null values count as missing). Must be an
    // object.
    static Json keyed(const Json& body, std::string_view key);
    // "data" when present and not null, else the whole body. Must be an object.
    static Json dataOrBody(const Json& body);
    // "data" as an object; missing, null or of another kind is a type failure.
    static Json data(const Json& body);
    // "data" when it is an object, else the whole body (never fails on the body's kind).
    static Json dataIfObject(const Json& body);
    // A value as an object: null or missing gives an empty object when `missingIsEmpty`, else fails.
    static Json map(const Json* value, bool missingIsEmpty = true);
    // A value as a list of objects: null or missing gives an empty list; other kinds fail.
    static QList<Json> list(const Json* value);
    // The body's "data" as a list of objects (missing: empty).
    static QList<Json> rows(const Json& body);
    // The body's "data" -> "items" as a list of objects; missing is a type failure.
    static QList<Json> items(const Json& body);
    // A list of plain values turned into their text forms (missing: empty).
    static QStringList texts(const Json* value);

    // "meta" read with defaults: a missing "meta" counts as empty, missing page numbers give 1 and a missing
    // "total" gives `received`. Present figures must be integers.
    static PageMeta pageMeta(const Json& body, qint64 received);
    // A count read as a number and truncated to an integer; missing or null gives `fallback`.
    static qint64 count(const Json& object, std::string_view key, qint64 fallback = 0);

    // The value under `key` or nullptr (also for a body that is not an object).
    static const Json* find(const Json& object, std::string_view key);
    // Present and not null.
    static bool has(const Json& object, std::string_view key);

    [[noreturn]] static void typeFailure(std::string_view key, std::string_view message);
};

}  // namespace hm
