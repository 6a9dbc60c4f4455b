#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/network/http_response.h"
#include "core/network/multipart_body.h"
#include "core/network/request_options.h"
#include "core/network/transport_error.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"

namespace hm {

class ApiClient;
class AppException;

// A whole list read page by page. `capped` says the page limit stopped the reading while the backend
// still announced more pages, so callers can tell the user the list is incomplete.
template <class T>
struct WholeList {
    QList<T> items;
    bool capped = false;
};

// The first page of a list that is read as one page; `hasMore` says the backend holds more pages.
template <class T>
struct FirstPage {
    QList<T> items;
    bool hasMore = false;
};

// A page of records with the page figures read from "meta".
template <class T>
struct Page {
    QList<T> data;
    qint64 page = 1;
    qint64 lastPage = 1;
    qint64 total = 0;
};

// The base of every data source: runs each request on the shared ApiClient inside apiCall, which turns the
// client's transport error into the AppException of mapTransportError and lets every other failure pass
// unchanged, and unwraps the common answer envelopes into records. Holds nothing but its client.
class BaseDataSource {
public:
    enum class Method { Get, Post, Put, Patch, Delete };

    // One request of a data source.
    struct Request {
        Method method = Method::Get;
        QString path;
        QueryParameters query;
        RequestBody body;
        std::optional<Options> options;
    };

    virtual ~BaseDataSource();

    const std::shared_ptr<ApiClient>& apiClient() const { return client_; }

    // The exception a transport error becomes; data sources may word some statuses themselves.
    virtual std::shared_ptr<AppException> mapTransportError(const TransportError& error) const;

    // Runs `request`; a TransportError becomes a new throw of mapTransportError's exception (with its own
    // type), anything else passes unchanged.
    template <class T>
    QCoro::Task<T> apiCall(std::function<QCoro::Task<T>()> request) const {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await request();
                co_return;
            } else {
                T value = co_await request();
                co_return value;
            }
        } catch (const TransportError& error) {
            throwMapped(error);
        }
    }

    // Records from "data" (a list, or "data" -> "data" / "data" -> "items"), in answer order.
    template <class T, class FromJson>
    requires std::invocable<FromJson, const Json&>
    static QList<T> parseListResponse(const HttpResponse& response, FromJson fromJson) {
        return convertAll<T>(ResponseEnvelope::dataList(response.data), fromJson);
    }
    template <class T>
    static QList<T> parseListResponse(const HttpResponse& response) {
        return parseListResponse<T>(response, &T::fromJson);
    }

    // One record: without `dataKey` the success envelope's "data" or the whole body; with `dataKey` the
    // named object (see ResponseEnvelope::named), a missing one being a NotFoundException.
    template <class T, class FromJson>
    requires std::invocable<FromJson, const Json&>
    static T parseObjectResponse(const HttpResponse& response, FromJson fromJson,
                                 std::optional<std::string_view> dataKey = std::nullopt) {
        return fromJson(objectOf(response, dataKey));
    }
    template <class T>
    static T parseObjectResponse(const HttpResponse& response,
                                 std::optional<std::string_view> dataKey = std::nullopt) {
        return parseObjectResponse<T>(response, &T::fromJson, dataKey);
    }

    template <class T, class FromJson>
    static QList<T> convertAll(const QList<Json>& objects, FromJson fromJson) {
        QList<T> out;
        out.reserve(objects.size());
        for (const Json& object : objects) out.append(fromJson(object));
        return out;
    }
    template <class T>
    static QList<T> convertAll(const QList<Json>& objects) {
        return convertAll<T>(objects, &T::fromJson);
    }

    // A page: "data" as a list, "meta" read with its defaults; `page` is the page that was asked for.
    template <class T, class FromJson>
    static Page<T> parsePage(const HttpResponse& response, qint64 requestedPage, FromJson fromJson) {
        Page<T> page;
        page.data = convertAll<T>(ResponseEnvelope::rows(response.data), fromJson);
        const PageMeta meta = ResponseEnvelope::pageMeta(response.data, page.data.size());
        page.page = requestedPage;
        page.lastPage = meta.lastPage;
        page.total = meta.total;
        return page;
    }

    // The first page of "data", with `hasMore` set when "meta" announces a later page.
    template <class T, class FromJson>
    static FirstPage<T> parseFirstPage(const HttpResponse& response, FromJson fromJson) {
        FirstPage<T> page;
        page.items = convertAll<T>(ResponseEnvelope::rows(response.data), fromJson);
        page.hasMore = ResponseEnvelope::hasMorePages(response.data);
        return page;
    }

    // A fresh version-4 UUID for "client_token".
    static QString newClientToken();
    // The form field "_method" that makes a multipart POST stand for `verb` ("PUT", "PATCH").
    static void addMethodOverride(MultipartBody& form, const QString& verb);
    // A form field that travels as an empty value when absent.
    static void addField(MultipartBody& form, const QString& name, const std::optional<QString>& value);
    // One id percent-encoded as a path segment.
    static QString segment(const QString& id);

protected:
    explicit BaseDataSource(std::shared_ptr<ApiClient> client);

    // One request through apiCall.
    QCoro::Task<HttpResponse> send(Request request) const;
    QCoro::Task<HttpResponse> get(const QString& path, QueryParameters query = {}) const;
    QCoro::Task<HttpResponse> post(const QString& path, RequestBody body = {}) const;
    QCoro::Task<HttpResponse> put(const QString& path, RequestBody body = {}) const;
    QCoro::Task<HttpResponse> patch(const QString& path, RequestBody body = {}) const;
    QCoro::Task<HttpResponse> del(const QString& path, RequestBody body = {},
                                  QueryParameters query = {}) const;
    QCoro::Task<HttpResponse> postForm(const QString& path, MultipartBody form) const;
    // A GET whose answer is kept as raw bytes (server-made PDFs).
    QCoro::Task<QByteArray> getBytes(QString path, QueryParameters query = {}) const;

    // Every element of a list that the backend pages, page by page from 1 with "per_page" 100, until
    // "meta"."last_page" (1 when missing), an empty page, or `maxPages` pages.
    QCoro::Task<WholeList<Json>> fetchAllPages(QString path, QueryParameters query, int maxPages = 50) const;
    template <class T, class FromJson>
    static WholeList<T> convertWholeList(const WholeList<Json>& rows, FromJson fromJson) {
        return {convertAll<T>(rows.items, fromJson), rows.capped};
    }

private:
    [[noreturn]] void throwMapped(const TransportError& error) const;
    static Json objectOf(const HttpResponse& response, std::optional<std::string_view> dataKey);

    std::shared_ptr<ApiClient> client_;
};

}  // namespace hm
