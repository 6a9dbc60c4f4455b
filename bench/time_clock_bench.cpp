// The time clock against bare Qt baselines in the same run:
// - one second of the worker's screen: the status card shown again with only the elapsed counter and the
//   button clock changed, and painted; the baseline is one QLabel::setText and its paint;
// - the administration screen's grouping of 4,000 entries of 40 employees over a month (by employee, then
//   by day on the company's clock, with the sums) and the employee cards built and painted; the baseline is
//   a QListView over the same 4,000 rows as plain text, filled and painted.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QStringListModel>
#include <QTimeZone>
#include <QVBoxLayout>

#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/time_clock_admin_entry_tile.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/features/time_clock/time_clock_status_card.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;
namespace office = hm::time_clock_office_rules;

constexpr int kEntries = 4000;
constexpr int kEmployees = 40;

QList<hm::TimeEntry> benchEntries() {
    QList<hm::TimeEntry> entries;
    const QDateTime first(QDate(2026, 3, 1), QTime(13, 0), QTimeZone::utc());
    for (int i = 0; i < kEntries; ++i) {
        hm::TimeEntry entry;
        entry.id = QString::number(i + 1);
        entry.userId = QString::number(i % kEmployees + 1);
        entry.user = hm::TimeEntryUser{entry.userId, QStringLiteral("Worker %1").arg(entry.userId), {}, {}};
        const QDateTime in = first.addDays(i / (kEntries / 30)).addSecs((i % 7) * 600);
        entry.checkInAt = hm::DateTime::fromQDateTime(in);
        entry.checkOutAt = hm::DateTime::fromQDateTime(in.addSecs(8 * 3600 + 30 * 60));
        entry.breakMinutes = 30;
        entry.totalMinutes = 480;
        entries << entry;
    }
    return entries;
}

void BM_TimeClockTick(benchmark::State& state) {
    hm::TimeClockStatusCard card({});
    card.resize(520, 360);
    hm::TimeClockStatusCard::View view;
    view.kind = hm::TimeClockStatusCard::Kind::clockedIn;
    view.switchJob = true;
    view.sinceLine = QStringLiteral("Since 08:00");
    view.address = QStringLiteral("1420 Larimer St, Denver");
    card.show(view);
    card.QWidget::show();
    paintNow(&card);
    qint64 second = 3600;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ++second;
        view.elapsed = hm::time_clock_rules::elapsedText(second);
        view.clock = QStringLiteral("09:%1").arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
        card.show(view);
        paintNow(&card);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareLabelTick(benchmark::State& state) {
    QLabel label;
    label.resize(520, 360);
    label.show();
    paintNow(&label);
    qint64 second = 3600;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        label.setText(hm::time_clock_rules::elapsedText(++second));
        paintNow(&label);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

// The grouping and the closed employee cards, as the administration screen first shows a month.
void BM_AdminGrouping(benchmark::State& state) {
    const QList<hm::TimeEntry> entries = benchEntries();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QScrollArea scroll;
        scroll.setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        qint64 checksum = 0;
        for (const office::UserEntries& group : office::groupByUser(entries)) {
            for (const office::DayEntries& day :
                 office::groupByDay(group.entries, QStringLiteral("America/New_York")))
                checksum += day.workedMinutes + day.breakMinutes;
            column->addWidget(
                new QLabel(QStringLiteral("%1 · %2 entries · %3")
                               .arg(group.user->name)
                               .arg(group.entries.size())
                               .arg(hm::time_clock_rules::hoursMinutesText(group.workedMinutes))));
        }
        scroll.setWidget(content);
        scroll.resize(1100, 900);
        scroll.show();
        // The content covers the viewport and fills its own background, so it is what gets painted.
        paintNow(content);
        benchmark::DoNotOptimize(checksum);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

// One employee's card opened: a month of their entries as tiles.
void BM_AdminOpenCard(benchmark::State& state) {
    const QList<hm::TimeEntry> entries = benchEntries();
    const QList<office::UserEntries> groups = office::groupByUser(entries);
    const hm::TimeClockAdminEntryTile::Look look{QStringLiteral("America/New_York"), QStringLiteral("Hm"),
                                                 QStringLiteral("en"), false};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QScrollArea scroll;
        scroll.setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (const hm::TimeEntry& entry : groups.first().entries)
            column->addWidget(new hm::TimeClockAdminEntryTile(entry, look, false, {}, {}));
        scroll.setWidget(content);
        scroll.resize(1100, 900);
        scroll.show();
        // The content covers the viewport and fills its own background, so it is what gets painted.
        paintNow(content);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareListView(benchmark::State& state) {
    const QList<hm::TimeEntry> entries = benchEntries();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QStringList rows;
        rows.reserve(entries.size());
        for (const hm::TimeEntry& entry : entries)
            rows << entry.user->name + QStringLiteral(" · ") +
                        entry.checkInAt.toQDateTime().toString(Qt::ISODate);
        QStringListModel model(rows);
        QListView view;
        view.setModel(&model);
        view.resize(1100, 900);
        view.show();
        paintNow(view.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

}  // namespace

BENCHMARK(BM_TimeClockTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_BareLabelTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_AdminGrouping)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AdminOpenCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareListView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
