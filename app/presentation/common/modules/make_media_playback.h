#pragma once

#include <memory>

#include "presentation/common/modules/media_playback.h"

namespace hm {

// A sound player (`videoParent` null) or a video player whose picture is a child of `videoParent`, made by
// the media module. None when the module is missing or the machine's media backend cannot play (its player
// would crash while being built); `problem` then says why, in words fit for a log line, and
// `moduleMissing` whether the installation lacks the module.
struct MediaPlaybackRefusal {
    QString problem;
    bool moduleMissing = false;
};
std::unique_ptr<MediaPlayback> makeMediaPlayback(MediaPlayback::Events events, QWidget* videoParent,
                                                 MediaPlaybackRefusal* refusal = nullptr);

}  // namespace hm
