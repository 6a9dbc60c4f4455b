// The calendar's month page against a bare Qt baseline in the same run, at 3,000 activities over one month
// (some still running from an earlier day, so the painting carries them over): from the answer's bytes on
// the loopback fake backend through the calendar holders to the first painted month, and a page change to
// the next month whose data the page ahead already loaded. The baseline parses the same bytes with
// QJsonDocument and fills a bare QTableView of the same 42 day cells with a count per day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTableView>

#include "core/network/backend_base_url.h"
#include "core/network/token_invalidation_manager.h"
#include "core/state/provider_container.h"
#include "data/repositories/current_company_id_state.h"
#include "presentation/features/calendar/state/calendar_data_key.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_month_view.h"
#include "support/fake_backend.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;

constexpr int kActivities = 3000;
const QDate kMonth(2026, 12, 1);
const QDate kGridStart(2026, 11, 30);  // the Monday before the 1st
const QDate kGridEnd(2027, 1, 3);      // the Sunday after the last

// One calendar answer for a range: every activity under its own day; one in twenty is an unfinished
// visit of an earlier day, which the calendar paints again on each later day of the range.
QByteArray calendarBytes(QDate first, QDate last) {
    const int days = int(first.daysTo(last)) + 1;
    QJsonObject byDay;
    for (int i = 0; i < kActivities; ++i) {
        const QDate day = first.addDays(i % days);
        const QString key = day.toString(Qt::ISODate);
        const bool running = i % 20 == 0;
        QJsonObject activity{
            {"id", QString::number(i + 1)},
            {"company_id", "co1"},
            {"type", i % 3 == 0   ? "install"
                     : i % 3 == 1 ? "template"
                                  : "measurement"},
            {"status", running ? "in_progress" : "scheduled"},
            {"scheduled_date", key + "T00:00:00.000000Z"},
            {"scheduled_time",
             QString("%1:%2").arg(7 + i % 10, 2, 10, QChar('0')).arg(i % 4 * 15, 2, 10, QChar('0'))},
            {"duration_minutes", 60},
            {"address", "100 Oak Meadow Dr"},
            {"city", "Austin"},
            {"project", QJsonObject{{"id", QString("p%1").arg(i % 400)},
                                    {"company_id", "co1"},
                                    {"title", QString("Kitchen %1").arg(i % 400)},
                                    {"client", QJsonObject{{"id", QString("c%1").arg(i % 300)},
                                                           {"company_id", "co1"},
                                                           {"name", QString("Client %1").arg(i % 300)}}}}}};
        QJsonObject entry = byDay.value(key).toObject();
        QJsonArray list = entry.value("activities").toArray();
        list.append(activity);
        byDay.insert(key, QJsonObject{{"date", key}, {"activities", list}});
    }
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"calendar", byDay}}}})
        .toJson(QJsonDocument::Compact);
}

hm::test::FakeBackend& backend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("GET", "/api/v1/activities/calendar", [](const hm::test::RecordedRequest& request) {
            return hm::test::Answer::rawJson(
                calendarBytes(QDate::fromString(request.queryValue("start_date"), Qt::ISODate),
                              QDate::fromString(request.queryValue("end_date"), Qt::ISODate)));
        });
        s->setCatchAll([](const hm::test::RecordedRequest&) {
            return hm::test::Answer::json(QJsonObject{{"data", QJsonArray{}}});
        });
        hm::setBackendBaseUrl(s->apiUrl());
        hm::TokenInvalidationManager::setToken(QStringLiteral("bench-token"), QStringLiteral("1"));
        return s;
    }();
    return *server;
}

void setUpCompany(hm::state::ProviderContainer& container) {
    container.notifier(hm::currentCompanyIdProvider)->setCompanyId(QStringLiteral("co1"));
}

// Waits until the month shows its day cells (the data has arrived and been laid out), then for the paint.
void waitForMonth(hm::CalendarMonthView* month) {
    while (month->findChildren<QWidget*>(QStringLiteral("calendarMonthCell")).size() < 35)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    paintNow(month);
}

void BM_CalendarMonthFirstPaint(benchmark::State& state) {
    backend();
    for (auto _ : state) {
        hm::state::ProviderContainer container;
        setUpCompany(container);
        QElapsedTimer timer;
        timer.start();
        auto* month = new hm::CalendarMonthView(container, kMonth, {});
        month->resize(1400, 900);
        month->show();
        waitForMonth(month);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        delete month;
        container.dispose();
    }
}

void BM_CalendarMonthPageChangePrefetched(benchmark::State& state) {
    backend();
    hm::state::ProviderContainer container;
    setUpCompany(container);
    const QDate next(2027, 1, 1);
    const hm::CalendarDataKey ahead = hm::CalendarMonthView(container, next, {}).dataKey();
    // What the screen does for the page ahead: the painted data is read and kept while it is near.
    auto kept = container.listen(hm::paintedCalendarDataProvider(ahead), [](const auto&) {});
    while (container.read(hm::paintedCalendarDataProvider(ahead)).isLoading())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto* month = new hm::CalendarMonthView(container, next, {});
        month->resize(1400, 900);
        month->show();
        waitForMonth(month);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        delete month;
    }
    container.dispose();
}

void fillBareMonth(QStandardItemModel& model, const QJsonDocument& document) {
    const QJsonObject days = document.object().value("data").toObject().value("calendar").toObject();
    for (int i = 0; i < 42; ++i) {
        const QDate day = kGridStart.addDays(i);
        const int count =
            int(days.value(day.toString(Qt::ISODate)).toObject().value("activities").toArray().size());
        model.setItem(i / 7, i % 7,
                      new QStandardItem(QString::number(day.day()) + "\n" + QString::number(count)));
    }
}

void BM_BareJsonAndTableFirstPaint(benchmark::State& state) {
    const QByteArray bytes = calendarBytes(kGridStart, kGridEnd);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        QStandardItemModel model(6, 7);
        fillBareMonth(model, document);
        QTableView table;
        table.setModel(&model);
        table.resize(1400, 900);
        table.show();
        paintNow(table.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareTablePageChange(benchmark::State& state) {
    const QJsonDocument document = QJsonDocument::fromJson(calendarBytes(kGridStart, kGridEnd));
    QStandardItemModel model(6, 7);
    QTableView table;
    table.setModel(&model);
    table.resize(1400, 900);
    table.show();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        fillBareMonth(model, document);
        paintNow(table.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

}  // namespace

BENCHMARK(BM_CalendarMonthFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareJsonAndTableFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CalendarMonthPageChangePrefetched)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_BareTablePageChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
