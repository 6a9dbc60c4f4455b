#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <benchmark/benchmark.h>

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
