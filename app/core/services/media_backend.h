#pragma once

#include <QString>

namespace hm {

// Whether sound and video can be played on this machine. Qt's GStreamer media backend crashes in the
// player's constructor when GStreamer's base or good plug-ins are missing, so nothing may build a media
// player before asking here. The answer is worked out once per process.
struct MediaBackendStatus {
    bool available = false;
    // Empty when available; otherwise what is missing, in words fit for a log line.
    QString problem;
};

MediaBackendStatus mediaBackendStatus();
inline bool mediaBackendAvailable() {
    return mediaBackendStatus().available;
}

// Forgets the answer, so the next question probes again; for tests that change the media environment.
void resetMediaBackendStatusForTesting();

}  // namespace hm
