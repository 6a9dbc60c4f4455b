#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <memory>
#include <optional>

#include "core/network/api_client.h"
#include "core/network/auth_interceptor.h"
#include "core/network/email_unverified_manager.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/transport_error.h"
#include "core/network/unexpected_error_manager.h"
#include "core/network/upload_resilience_interceptor.h"
#include "core/services/secure_storage_service.h"
#include "core/utils/app_state_tracker.h"
#include "core/utils/facility_scope_cache.h"
#include "core/utils/locale_header_cache.h"
#include "core/utils/maintenance_mode_manager.h"
#include "core/utils/screen_tracker.h"
#include "core/utils/shared_position_cache.h"
#include "core/utils/timezone_header_cache.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {

// The result of a request: the answer, or the transport error the caller would receive.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<TransportError> error;
};

// Waits for a request inside a coroutine that catches, since waitFor never returns from a task that throws.
inline Outcome await(QCoro::Task<HttpResponse> task) {
    Outcome out;
    auto wrapper = [](QCoro::Task<HttpResponse> t, Outcome* o) -> QCoro::Task<void> {
        try {
            o->response = co_await std::move(t);
        } catch (const TransportError& e) {
            o->error = e;
        }
    };
    QCoro::waitFor(wrapper(std::move(task), &out));
    return out;
}

// Runs the event loop until `done` holds or `ms` pass.
template <class Pred>
bool spinUntil(Pred done, int ms = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Every process-wide holder the request interceptor reads, back to empty; an in-memory credential store.
inline std::shared_ptr<InMemorySecureStoreForTests> resetNetworkState() {
    TokenInvalidationManager::resetForTesting();
    EmailUnverifiedManager::resetForTesting();
    UnexpectedErrorManager::resetForTesting();
    ScreenTracker::instance().reset();
    AppStateTracker::instance().markForeground();
    FacilityScopeCache::resetForTesting();
    SharedPositionCache::clear();
    LocaleHeaderCache::resetForTesting();
    TimezoneHeaderCache::setTimezone(std::nullopt);
    MaintenanceModeManager::dismiss();
    auto store = std::make_shared<InMemorySecureStoreForTests>();
    SecureStorageService::instance().resetForTesting();
    SecureStorageService::instance().setBackend(store);
    return store;
}

// A configured client over the fake backend with short time-outs and resend waits.
struct ClientFixture {
    FakeBackend backend;
    std::shared_ptr<InMemorySecureStoreForTests> store = resetNetworkState();
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<ApiClient> api;

    explicit ClientFixture(std::chrono::milliseconds receiveTimeout = std::chrono::milliseconds(2000)) {
        HttpClient::Config config{backend.apiUrl()};
        config.connectTimeout = std::chrono::milliseconds(2000);
        config.sendTimeout = std::chrono::milliseconds(2000);
        config.receiveTimeout = receiveTimeout;
        config.maxResponseBytes = 1024 * 1024;
        http = buildNetworkClient(config, SecureStorageService::instance());
        static_cast<UploadResilienceInterceptor&>(*http->interceptors()[1])
            .setBackoffUnit(std::chrono::milliseconds(20));
        api = std::make_shared<ApiClient>(http);
    }
    ~ClientFixture() { resetNetworkState(); }
};

}  // namespace hm::test
