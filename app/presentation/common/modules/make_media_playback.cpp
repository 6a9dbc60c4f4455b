#include "presentation/common/modules/make_media_playback.h"

#include "core/services/media_backend.h"
#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/modules/module_apis.h"

namespace hm {

std::unique_ptr<MediaPlayback> makeMediaPlayback(MediaPlayback::Events events, QWidget* videoParent,
                                                 MediaPlaybackRefusal* refusal) {
    const MediaBackendStatus backend = mediaBackendStatus();
    if (!backend.available) {
        if (refusal) *refusal = {backend.problem, false};
        return nullptr;
    }
    const MediaModuleApi* media = HeavyModules::media();
    if (!media) {
        if (refusal) *refusal = {HeavyModules::problem(HeavyModules::Module::media), true};
        return nullptr;
    }
    return std::unique_ptr<MediaPlayback>(media->createPlayer(std::move(events), videoParent));
}

}  // namespace hm
