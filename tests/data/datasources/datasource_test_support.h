#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/app_exception.h"
#include "core/network/network_test_support.h"
#include "data/json/json.h"
#include "support/task_failure.h"

namespace hm::test {

// The value a task gives, or the failure it ends with.
template <class T>
struct TaskResult {
    std::optional<T> value;
    std::exception_ptr failure;

    // The failure's type check: true when it is an E (or derived).
    template <class E>
    bool failedWith() const {
        return isFailureOf<E>(failure);
    }
    std::string failureText() const {
        if (!failure) return "no failure";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown failure";
        }
    }
};

// The AppException a failure holds (a copy of its base part), or none for any other failure.
inline std::optional<AppException> appFailure(const std::exception_ptr& failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

template <class T>
TaskResult<T> runTask(QCoro::Task<T> task) {
    struct Box {
        TaskResult<T> result;
    };
    auto catching = [](QCoro::Task<T> inner) -> QCoro::Task<Box> {
        Box box;
        try {
            box.result.value.emplace(co_await std::move(inner));
        } catch (...) {
            box.result.failure = std::current_exception();
        }
        co_return Box(box);
    };
    return QCoro::waitFor(catching(std::move(task))).result;
}

// The decoded query pairs in the order sent, written "page=1&per_page=50".
inline QString decodedQuery(const RecordedRequest& request) {
    QStringList pairs;
    for (const auto& [key, value] : request.query) pairs.append(key + u'=' + value);
    return pairs.join(u'&');
}

// One row of a data source's request table: the call, and the request it must send. `query` is the
// decoded query in order ("page=1&per_page=50"); `body` the JSON body (none: not checked; "": no body).
struct CallCase {
    std::string name;
    std::function<QCoro::Task<void>()> call;
    QByteArray method;
    QString path;  // from the server root, "/api/v1/clients/7"
    QString query;
    std::optional<std::string> body;
};

// Wraps a typed call into a row's call, dropping its result.
template <class T>
std::function<QCoro::Task<void>()> ignoring(std::function<QCoro::Task<T>()> make) {
    return [make]() -> QCoro::Task<void> {
        if constexpr (std::is_void_v<T>) {
            co_await make();
        } else {
            T dropped = co_await make();
            (void)dropped;
        }
    };
}

// Sends every row to a backend that answers each request with `answer`; checks the recorded request. The
// call's own result does not matter here (parsing has its own tests), so its failures are ignored.
inline void expectRequests(ClientFixture& f, const std::vector<CallCase>& rows, const QByteArray& answer) {
    f.backend.setCatchAll([answer](const RecordedRequest&) { return Answer::rawJson(answer); });
    for (const CallCase& row : rows) {
        SCOPED_TRACE(row.name);
        f.backend.clearRequests();
        (void)taskFailure(row.call());
        ASSERT_EQ(f.backend.requests().size(), 1);
        const RecordedRequest request = f.backend.lastRequest();
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.path, row.path);
        EXPECT_EQ(decodedQuery(request), row.query);
        if (row.body) {
            if (row.body->empty()) {
                EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
            } else {
                EXPECT_EQ(Json::parse(request.body.toStdString()), Json::parse(*row.body))
                    << request.body.toStdString();
            }
        }
    }
}

}  // namespace hm::test
