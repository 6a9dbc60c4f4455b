#include "data/datasources/answer_tasks.h"

namespace hm::answers {

QCoro::Task<Json> dataMapOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return dataMap(response);
}

QCoro::Task<Json> dataMapOrEmptyOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return dataMapOrEmpty(response);
}

QCoro::Task<Json> dataOrBodyOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return dataOrBody(response);
}

QCoro::Task<JsonList> dataItemsOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return dataItems(response);
}

QCoro::Task<JsonList> dataRowsOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return dataRows(response);
}

QCoro::Task<QByteArray> bytesOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return bytes(response);
}

QCoro::Task<void> nothingOf(QCoro::Task<HttpResponse> call) {
    co_await std::move(call);
}

}  // namespace hm::answers
