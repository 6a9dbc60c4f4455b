// The media player's plug-in library (sound, video, the microphone): the application loads it the first
// time something is played or recorded.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

#include "modules/media/device_dictation_recorder.h"
#include "modules/media/qt_media_playback.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/modules/module_apis.h"

namespace {

hm::MediaPlayback* createQtMediaPlayback(hm::MediaPlayback::Events events, QWidget* videoParent) {
    return new hm::QtMediaPlayback(std::move(events), videoParent);
}

bool deviceHasAudioInput() {
    return !QMediaDevices::audioInputs().isEmpty();
}

const hm::MediaModuleApi kMediaModuleApi{hm::kHeavyModuleApiVersion, &createQtMediaPlayback,
                                         &hm::newDeviceDictationRecorder, &deviceHasAudioInput};

}  // namespace

extern "C" Q_DECL_EXPORT const hm::MediaModuleApi* hm_media_module_api() {
    return &kMediaModuleApi;
}
