#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace hm {

// The microphone as the dictation button uses it: AAC-LC mono at 44.1 kHz and 128 kbit/s into an M4A file,
// with the input level readable while it records. The program uses the device's microphone; tests put a
// fake in its place.
class DictationRecorder {
public:
    virtual ~DictationRecorder() = default;
    // Whether the microphone may be used.
    virtual bool hasPermission() = 0;
    // Starts recording into `path`; false with `error` filled when it cannot.
    virtual bool start(const QString& path, QString* error) = 0;
    // The current input level in dBFS (0 or below); none when it cannot be read.
    virtual std::optional<double> amplitudeDbfs() = 0;
    // Ends the recording; `done` receives the finished file's path, or none when nothing was recorded.
    virtual void stop(std::function<void(std::optional<QString>)> done) = 0;
};

// The recorder of the default audio input.
std::unique_ptr<DictationRecorder> makeDeviceDictationRecorder();

}  // namespace hm
