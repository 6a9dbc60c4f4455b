#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include "presentation/theme/app_theme.h"

namespace hm::bench {

// Spins the event loop until the widget has painted once: the moment a user first sees the new rows.
inline void paintNow(QWidget* viewport) {
    struct Probe : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
    } probe;
    viewport->installEventFilter(&probe);
    viewport->update();
    while (!probe.painted) QApplication::processEvents();
    viewport->removeEventFilter(&probe);
}

// The baseline of a list search: a bare QTableView over a QSortFilterProxyModel of `model`, one search
// keystroke up to the first painted rows; the filter is cleared again outside the timing.
inline void benchBareTableSearch(benchmark::State& state, QStandardItemModel& model, const QString& search) {
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView view;
    view.setModel(&proxy);
    view.resize(1200, 800);
    view.show();
    for (auto _ : state) {
        proxy.setFilterFixedString(search);
        paintNow(view.viewport());
        state.counters["rows"] = proxy.rowCount();
        state.PauseTiming();
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    view.setModel(nullptr);
}

// The main of the widget benchmarks: an offscreen application in the light theme.
inline int runWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hm::AppTheme::apply(hm::AppTheme::lightTheme());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace hm::bench
