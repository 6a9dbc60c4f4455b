#pragma once

namespace hm {

class DictationRecorder;

// The recorder of the default audio input; the caller owns it.
DictationRecorder* newDeviceDictationRecorder();

}  // namespace hm
