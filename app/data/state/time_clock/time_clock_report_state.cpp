#include "data/state/time_clock/time_clock_report_state.h"

#include "core/state/provider_container.h"
#include "core/state/ref.h"

#include <type_traits>

namespace hm {

const state::FutureProvider<QList<TimeClockReportConfig>> timeClockReportConfigsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<TimeClockReportConfig>> {
        const auto source = ref.watch(timeClockReportDatasourceProvider());
        co_return co_await source->getConfigs();
    },
    state::ProviderOptions{QStringLiteral("timeClockReportConfigsProvider"), true});

const state::AsyncNotifierProvider<TimeClockReportActions> timeClockReportActionsProvider(
    state::ProviderOptions{QStringLiteral("timeClockReportActionsProvider"), false});

QCoro::Task<state::NoValue> TimeClockReportActions::build(state::Ref&) {
    co_return state::NoValue{};
}

template <class T>
QCoro::Task<T> TimeClockReportActions::run(QCoro::Task<T> call) {
    setLoading();
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(call);
            setData(state::NoValue{});
            ref().container().invalidate(timeClockReportConfigsProvider);
            co_return;
        } else {
            T result = co_await std::move(call);
            setData(state::NoValue{});
            ref().container().invalidate(timeClockReportConfigsProvider);
            co_return result;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    setError(failure);
    std::rethrow_exception(failure);
}

QCoro::Task<TimeClockReportConfig> TimeClockReportActions::create(QString frequency, QStringList recipients,
                                                                  std::optional<QString> dayOfWeek,
                                                                  std::optional<qint64> dayOfMonth,
                                                                  QString sendAt) {
    const auto source = ref().container().read(timeClockReportDatasourceProvider());
    auto call = source->createConfig(frequency, recipients, sendAt, dayOfWeek, dayOfMonth);
    auto guarded = run(std::move(call));
    co_return co_await std::move(guarded);
}

QCoro::Task<TimeClockReportConfig> TimeClockReportActions::updateConfig(
    QString id, TimeClockReportDatasource::Changes changes) {
    const auto source = ref().container().read(timeClockReportDatasourceProvider());
    auto call = source->updateConfig(id, changes);
    auto guarded = run(std::move(call));
    co_return co_await std::move(guarded);
}

QCoro::Task<> TimeClockReportActions::remove(QString id) {
    const auto source = ref().container().read(timeClockReportDatasourceProvider());
    auto call = source->deleteConfig(id);
    auto guarded = run(std::move(call));
    co_await std::move(guarded);
}

}  // namespace hm
