#pragma once

// Awaiting an answer and reading it in one step, for operations that only send one request and read its
// body by one rule of answer_maps.h. The request task is passed in already started (a named value), so no
// temporary lives across the suspension. Include from .cpp files only.

#include <QCoro/QCoroTask>
#include <utility>
#include <vector>

#include "core/network/http_response.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm::answers {

QCoro::Task<Json> dataMapOf(QCoro::Task<HttpResponse> call);
QCoro::Task<Json> dataMapOrEmptyOf(QCoro::Task<HttpResponse> call);
QCoro::Task<Json> dataOrBodyOf(QCoro::Task<HttpResponse> call);
QCoro::Task<JsonList> dataItemsOf(QCoro::Task<HttpResponse> call);
QCoro::Task<JsonList> dataRowsOf(QCoro::Task<HttpResponse> call);
QCoro::Task<QByteArray> bytesOf(QCoro::Task<HttpResponse> call);
QCoro::Task<void> nothingOf(QCoro::Task<HttpResponse> call);

// T::fromJson of every map, in order.
template <class T>
std::vector<T> toRecords(const JsonList& maps) {
    std::vector<T> out;
    out.reserve(static_cast<size_t>(maps.size()));
    for (const Json& map : maps) out.push_back(T::fromJson(map));
    return out;
}

// T::fromJson of the answer's "data" object.
template <class T>
QCoro::Task<T> dataRecordOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return T::fromJson(dataMap(response));
}

// T(map) of the answer's "data" by the lenient map rule (the map-backed records).
template <class T>
QCoro::Task<T> wrappedOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return T(dataMapOrEmpty(response));
}

// T(map) for every map of the answer's "data" list (missing or null: none).
template <class T>
QCoro::Task<std::vector<T>> wrappedRowsOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    std::vector<T> out;
    for (Json& row : dataRows(response)) out.emplace_back(std::move(row));
    co_return out;
}

}  // namespace hm::answers
