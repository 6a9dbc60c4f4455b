#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <string>

#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/services/secure_storage_service.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {

// The outcome of a task run to its end: its value, or the text of what it threw. QCoro::waitFor never
// returns for a task that throws, so the task is awaited inside a wrapper that catches.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::optional<std::string> error;
};

template <typename T>
Outcome<T> runTask(QCoro::Task<T> task) {
    auto wrapper = [](QCoro::Task<T> inner) -> QCoro::Task<Outcome<T>> {
        Outcome<T> out;
        try {
            out.value = co_await std::move(inner);
        } catch (const std::exception& e) {
            out.error = e.what();
        }
        co_return out;
    };
    return QCoro::waitFor(wrapper(std::move(task)));
}

// For tasks without a value: the error text, or none when it completed.
inline std::optional<std::string> runVoidTask(QCoro::Task<> task) {
    auto wrapper = [](QCoro::Task<> inner) -> QCoro::Task<std::optional<std::string>> {
        try {
            co_await std::move(inner);
        } catch (const std::exception& e) {
            co_return std::string(e.what());
        }
        co_return std::nullopt;
    };
    return QCoro::waitFor(wrapper(std::move(task)));
}

// The application's backend client, interceptors included, over the fake backend, with short time-outs
// and an in-memory credential store.
inline std::shared_ptr<ApiClient> apiClientFor(FakeBackend& backend) {
    static auto store = std::make_shared<InMemorySecureStoreForTests>();
    SecureStorageService::instance().setBackend(store);
    HttpClient::Config config;
    config.baseUrl = backend.apiUrl();
    config.connectTimeout = std::chrono::milliseconds(2000);
    config.sendTimeout = std::chrono::milliseconds(2000);
    config.receiveTimeout = std::chrono::milliseconds(2000);
    return std::make_shared<ApiClient>(buildNetworkClient(config, SecureStorageService::instance()));
}

// Collects the debug console's lines while it exists.
class ConsoleLines {
public:
    ConsoleLines() {
        previous_ = DebugConsole::setSink([this](const QString& line) { lines << line; });
    }
    ~ConsoleLines() { DebugConsole::setSink(previous_); }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    bool contains(const QString& fragment) const {
        for (const QString& line : lines)
            if (line.contains(fragment)) return true;
        return false;
    }

    QStringList lines;

private:
    DebugConsole::Sink previous_;
};

}  // namespace hm::test
