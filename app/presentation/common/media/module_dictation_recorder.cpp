#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

// The microphone is reached through the media module, loaded when a recording starts rather than when a
// dictation button is made.
class ModuleDictationRecorder : public DictationRecorder {
public:
    bool hasPermission() override { return true; }

    bool start(const QString& path, QString* error) override {
        if (!device_) {
            const MediaModuleApi* media = HeavyModules::media();
            if (!media) {
                if (error) *error = HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::media);
                return false;
            }
            device_.reset(media->createDictationRecorder());
        }
        return device_->start(path, error);
    }

    std::optional<double> amplitudeDbfs() override {
        return device_ ? device_->amplitudeDbfs() : std::nullopt;
    }

    void stop(std::function<void(std::optional<QString>)> done) override {
        if (!device_) return done(std::nullopt);
        device_->stop(std::move(done));
    }

private:
    std::unique_ptr<DictationRecorder> device_;
};

}  // namespace

std::unique_ptr<DictationRecorder> makeDeviceDictationRecorder() {
    return std::make_unique<ModuleDictationRecorder>();
}

}  // namespace hm
