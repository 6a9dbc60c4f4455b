#pragma once

// Awaiting an answer and reading typed records with the base data source's envelope rules. Include from
// .cpp files only.

#include <QCoro/QCoroTask>
#include <QList>
#include <string_view>
#include <utility>

#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"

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

// The first page of records, `capped` saying the backend has more pages.
template <class T>
QCoro::Task<WholeList<T>> firstPageOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    WholeList<T> page;
    page.items = BaseDataSource::parseListResponse<T>(response);
    page.capped = morePages(response);
    co_return page;
}

}  // namespace hm::answers
