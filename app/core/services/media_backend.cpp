#include "core/services/media_backend.h"

#include <QLibrary>
#include <QStringList>
#include <optional>

namespace hm {
namespace {

// The elements Qt's GStreamer player and audio output link when they are built: the base set
// (convert, resample, volume, decoding) and the good set's automatic audio sink.
const char* const kRequiredElements[] = {"queue",      "input-selector", "audioconvert", "audioresample",
                                         "volume",     "decodebin",      "uridecodebin", "videoconvert",
                                         "videoscale", "autoaudiosink"};

using GstInitCheck = int (*)(int*, char***, void**);
using GstFactoryFind = void* (*)(const char*);
using GstObjectUnref = void (*)(void*);

MediaBackendStatus probeGStreamer() {
    QLibrary gstreamer(QStringLiteral("gstreamer-1.0"), 0);
    if (!gstreamer.load()) return {false, QStringLiteral("the GStreamer library is not installed")};
    auto init = reinterpret_cast<GstInitCheck>(gstreamer.resolve("gst_init_check"));
    auto find = reinterpret_cast<GstFactoryFind>(gstreamer.resolve("gst_element_factory_find"));
    auto unref = reinterpret_cast<GstObjectUnref>(gstreamer.resolve("gst_object_unref"));
    if (!init || !find || !unref) return {false, QStringLiteral("the GStreamer library is incomplete")};
    if (!init(nullptr, nullptr, nullptr)) return {false, QStringLiteral("GStreamer failed to start")};
    QStringList missing;
    for (const char* name : kRequiredElements) {
        void* factory = find(name);
        if (!factory) {
            missing << QString::fromLatin1(name);
            continue;
        }
        unref(factory);
    }
    // GStreamer stays loaded: Qt's backend uses the same library once a player is built.
    if (missing.isEmpty()) return {true, {}};
    return {false, QStringLiteral("GStreamer elements missing (install gstreamer1.0-plugins-base and "
                                  "gstreamer1.0-plugins-good): ") +
                       missing.join(QStringLiteral(", "))};
}

MediaBackendStatus probe() {
    const QString chosen = qEnvironmentVariable("QT_MEDIA_BACKEND");
    // Other backends build their players without linking GStreamer elements.
    if (!chosen.isEmpty() && chosen != QStringLiteral("gstreamer")) return {true, {}};
#if defined(Q_OS_LINUX)
    return probeGStreamer();
#else
    return {true, {}};
#endif
}

std::optional<MediaBackendStatus>& cached() {
    static std::optional<MediaBackendStatus> status;
    return status;
}

}  // namespace

MediaBackendStatus mediaBackendStatus() {
    if (!cached()) cached() = probe();
    return *cached();
}

void resetMediaBackendStatusForTesting() {
    cached().reset();
}

}  // namespace hm
