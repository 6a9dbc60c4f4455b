#include "presentation/features/calendar/state/active_activity_state.h"

#include <functional>
#include <memory>

#include "core/async/poller.h"
#include "core/log/debug_console.h"
#include "core/network/http_client.h"
#include "core/state/error_text.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {
namespace {

// "data" as a list, or the list in "data"."data"; elements that are not objects are skipped.
QCoro::Task<QList<ScheduledActivity>> fetchInProgressActivities(std::shared_ptr<HttpClient> client) {
    QList<ScheduledActivity> out;
    std::exception_ptr failure;
    try {
        auto call = sendDirect(client, "GET", QStringLiteral("/activities"), {},
                               {{QStringLiteral("status"), QStringLiteral("in_progress")},
                                {QStringLiteral("paginate"), QStringLiteral("false")}});
        const HttpResponse response = co_await std::move(call);
        const Json& body = answers::body(response);
        const Json* rows = nullptr;
        if (body.is_object() && body.contains("data")) {
            const Json& data = body["data"];
            if (data.is_array())
                rows = &data;
            else if (data.is_object() && data.contains("data") && data["data"].is_array())
                rows = &data["data"];
        }
        if (rows)
            for (const Json& element : *rows)
                if (element.is_object()) out.append(ScheduledActivity::fromJson(element));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        debugPrint(QStringLiteral("[ActiveActivity] Error fetching: ") + state::errorMessageOf(failure));
        co_return QList<ScheduledActivity>();
    }
    co_return out;
}

// One poll: the read, then the list published unless the holder's build has gone meanwhile.
QCoro::Task<Poller::Answer> pollInProgressActivities(std::shared_ptr<HttpClient> client,
                                                     std::function<void(QList<ScheduledActivity>)> publish) {
    auto fetch = fetchInProgressActivities(client);
    QList<ScheduledActivity> list = co_await std::move(fetch);
    co_return Poller::Answer{true, [publish, list] { publish(list); }};
}

}  // namespace

const state::NotifierProvider<ActiveActivityRefreshNotifier> activeActivityRefreshProvider(
    state::ProviderOptions{QStringLiteral("activeActivityRefreshProvider"), false});

QCoro::Task<QList<ScheduledActivity>> ActiveActivitiesNotifier::build(state::Ref& ref) {
    const auto session = ref.watch(authProvider);
    if (session.status != AuthStatus::authenticated || !session.user) co_return QList<ScheduledActivity>();
    ref.watch(activeActivityRefreshProvider);  // a bump rebuilds: a fresh read
    const std::shared_ptr<HttpClient> client = watchDirectClient(ref);
    // The periodic read belongs to this build: a new session or a bump starts another.
    auto alive = std::make_shared<bool>(true);
    auto publish = [this, alive](QList<ScheduledActivity> list) {
        if (*alive) setData(std::move(list));
    };
    auto* poller = new Poller([client, publish] { return pollInProgressActivities(client, publish); },
                              Poller::Options{QStringLiteral("activeActivities"), std::chrono::seconds(60),
                                              std::chrono::seconds(60), false});
    poller->addWatcher();
    ref.onDispose([poller, alive] {
        *alive = false;
        poller->deleteLater();
    });
    const quint64 stamp = poller->issue();
    auto firstFetch = fetchInProgressActivities(client);
    QList<ScheduledActivity> first = co_await std::move(firstFetch);
    if (ref.isActive()) poller->accept(stamp);
    co_return first;
}

const state::AsyncNotifierProvider<ActiveActivitiesNotifier> activeActivitiesProvider(state::ProviderOptions{
    QStringLiteral("activeActivitiesProvider"), true});

}  // namespace hm
