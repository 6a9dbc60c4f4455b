#pragma once

#include <QDateTime>
#include <optional>

#include "core/crash/crash_event.h"
#include "core/crash/render_box_noise.h"

namespace hm {

class SentryEventThrottle;

// Where our build's frames come from, as the filter's path tests need them.
struct NoiseFilterSources {
    RenderNoiseSources render;
    QString webBundleScript = QStringLiteral("app_main.cpp.js");  // no web build exists; never matches real frames
    QString entryFileName = QStringLiteral("app_main");
    QString heroTransitionFile = QStringLiteral("qstackedwidget.cpp");
    QString layerSourceFile = QStringLiteral("qbackingstore.cpp");
};

// Drops noise of the environment, of other platforms' builds and of the toolkit's layout and paint
// machinery, then throttles what is left to one report per kind of error an hour. Returns the event to
// send, or nothing to drop it.
std::optional<CrashEvent> dropEnvironmentNoise(CrashEvent event, SentryEventThrottle& throttle, const QDateTime& now,
                                               const NoiseFilterSources& sources = {});

}  // namespace hm
