#pragma once

// Awaiting an answer and reading typed records with the base data source's envelope rules. Include from
// .cpp files only.

#include <QCoro/QCoroTask>
#include <QList>
#include <string_view>
#include <utility>

#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_value.h"

namespace hm::answers {

// parseObjectResponse with `key` ("data" for most records).
template <class T>
QCoro::Task<T> objectOf(QCoro::Task<HttpResponse> call, const char* key = "data") {
    const HttpResponse response = co_await std::move(call);
    co_return BaseDataSource::parseObjectResponse<T>(response, std::string_view(key));
}

template <class T>
QCoro::Task<QList<T>> listOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return BaseDataSource::parseListResponse<T>(response);
}

// The object under "data" kept as the backend sent it (for records not in place yet).
inline QCoro::Task<JsonValue> valueOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return BaseDataSource::parseObjectResponse<JsonValue>(
        response, [](const Json& object) { return JsonValue(object); }, std::string_view("data"));
}

inline QCoro::Task<QList<JsonValue>> valuesOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return BaseDataSource::parseListResponse<JsonValue>(
        response, [](const Json& object) { return JsonValue(object); });
}

// One page of such objects, saying whether the backend has more pages.
inline QCoro::Task<WholeList<JsonValue>> firstPageOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    WholeList<JsonValue> page;
    page.items = BaseDataSource::parseListResponse<JsonValue>(
        response, [](const Json& object) { return JsonValue(object); });
    page.capped = morePages(response);
    co_return page;
}

}  // namespace hm::answers
