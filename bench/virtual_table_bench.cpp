// Virtual table against a bare QTableView over a QStandardItemModel, 100,000 rows, in the same run:
// time from setting the data to the first painted frame, and time to filter by a search text and paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <vector>

#include "presentation/common/table/virtual_table.h"
#include "presentation/theme/app_theme.h"
#include "support/widget_bench.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 5;

struct Invoice {
    QString number;
    QString client;
    QString status;
    QString amount;
    QString due;
};

const std::vector<Invoice>& invoices() {
    static const std::vector<Invoice> rows = [] {
        std::vector<Invoice> list;
        list.reserve(kRows);
        const char* statuses[] = {"Paid", "Sent", "Overdue", "Draft"};
        for (int i = 0; i < kRows; ++i)
            list.push_back({QStringLiteral("INV-%1").arg(100000 + i),
                            QStringLiteral("Client %1 Stoneworks").arg(i % 9973),
                            QString::fromLatin1(statuses[i % 4]),
                            QStringLiteral("$%1.00").arg(100 + (i * 37) % 9000),
                            QStringLiteral("2024-%1-%2")
                                .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        return list;
    }();
    return rows;
}

QString field(const Invoice& row, int column) {
    switch (column) {
        case 0:
            return row.number;
        case 1:
            return row.client;
        case 2:
            return row.status;
        case 3:
            return row.amount;
        default:
            return row.due;
    }
}

using hm::bench::paintNow;

QList<hm::VirtualTableColumn> columns() {
    QList<hm::VirtualTableColumn> list;
    for (const char* title : {"Number", "Client", "Status", "Amount", "Due"})
        list << hm::VirtualTableColumn{QString::fromLatin1(title)};
    return list;
}

void BM_VirtualTableFirstPaint(benchmark::State& state) {
    const auto& rows = invoices();
    for (auto _ : state) {
        hm::VirtualTable table;
        table.resize(1200, 800);
        table.setColumns(columns());
        table.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        table.setRows(kRows, [&rows](int row, int column, int role) -> QVariant {
            return role == Qt::DisplayRole ? QVariant(field(rows[row], column)) : QVariant();
        });
        paintNow(table.view()->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_StandardModelFirstPaint(benchmark::State& state) {
    const auto& rows = invoices();
    for (auto _ : state) {
        QTableView view;
        view.resize(1200, 800);
        view.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QStandardItemModel model(kRows, kColumns);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) model.setItem(r, c, new QStandardItem(field(rows[r], c)));
        view.setModel(&model);
        paintNow(view.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view.setModel(nullptr);
    }
}

void BM_VirtualTableFilter(benchmark::State& state) {
    const auto& rows = invoices();
    hm::VirtualTable table;
    table.resize(1200, 800);
    table.setColumns(columns());
    table.show();
    std::vector<int> shown;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The screen keeps the records and filters them; the table only learns the new row count.
        shown.clear();
        const QString search = QStringLiteral("client 42");
        for (int i = 0; i < kRows; ++i)
            if (rows[i].client.contains(search, Qt::CaseInsensitive) ||
                rows[i].number.contains(search, Qt::CaseInsensitive))
                shown.push_back(i);
        table.setRows(
            static_cast<int>(shown.size()), [&rows, &shown](int row, int column, int role) -> QVariant {
                return role == Qt::DisplayRole ? QVariant(field(rows[shown[row]], column)) : QVariant();
            });
        paintNow(table.view()->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["rows"] = static_cast<double>(shown.size());
    }
}

void BM_StandardModelFilter(benchmark::State& state) {
    const auto& rows = invoices();
    QStandardItemModel model(kRows, kColumns);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) model.setItem(r, c, new QStandardItem(field(rows[r], c)));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView view;
    view.resize(1200, 800);
    view.setModel(&proxy);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        proxy.setFilterFixedString(QStringLiteral("client 42"));
        paintNow(view.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["rows"] = proxy.rowCount();
    }
}

BENCHMARK(BM_VirtualTableFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StandardModelFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VirtualTableFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StandardModelFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
