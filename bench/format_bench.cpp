// Formatting 100,000 money amounts and dates with the application's formatters, against a plain snprintf
// loop over the same values in the same run.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <cstdio>

#include "core/utils/currency_formatter.h"
#include "core/utils/date_format_context.h"

namespace {

constexpr int kCount = 100000;

double amountAt(int i) {
    return (i * 37 % 1000003) / 100.0 - 2500.0;
}

void BM_CurrencyFormatter(benchmark::State& state) {
    const auto context = hm::CurrencyFormatter::resolve({QStringLiteral("pt"), QStringLiteral("BR")},
                                                        hm::FormatSettings{"pt-BR", "BRL", "24h"});
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < kCount; ++i) total += context.format(amountAt(i)).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_SnprintfAmounts(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < kCount; ++i)
            total += std::snprintf(buffer, sizeof buffer, "R$ %.2f", amountAt(i));
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

QDateTime dateAt(int i) {
    return QDateTime(QDate(2020, 1, 1).addDays(i % 2000), QTime(i % 24, i % 60), Qt::UTC);
}

void BM_DateFormatContext(benchmark::State& state) {
    const hm::DateFormatContext context({QStringLiteral("en"), QStringLiteral("US")}, QStringLiteral("12h"));
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < kCount; ++i) total += context.formatDateTime(dateAt(i)).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_SnprintfDates(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < kCount; ++i) {
            const QDateTime value = dateAt(i);
            const QDate d = value.date();
            const QTime t = value.time();
            total += std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d %s", d.month(), d.day(), d.year(),
                                   (t.hour() + 11) % 12 + 1, t.minute(), t.hour() < 12 ? "AM" : "PM");
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

}  // namespace

BENCHMARK(BM_CurrencyFormatter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnprintfAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateFormatContext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnprintfDates)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
