#pragma once

#include <QByteArray>

#include "presentation/common/modules/media_playback.h"
#include "presentation/common/modules/pdf_pages_view.h"

class QWidget;

namespace hm {

class DictationRecorder;
class ModuleWebView;
class PdfPages;
struct WebViewRules;

// What each plug-in library of a heavy Qt module offers the application. A library exports one C function,
// named below, that answers its table; the version changes whenever a table or an interface it uses does,
// so that a library left from another build is refused rather than called wrongly.
constexpr int kHeavyModuleApiVersion = 1;

struct WebModuleApi {
    int version;
    ModuleWebView* (*createView)(const WebViewRules& rules, QWidget* parent);
};

struct MediaModuleApi {
    int version;
    // `videoParent` null: a sound player. The caller owns the player.
    MediaPlayback* (*createPlayer)(MediaPlayback::Events events, QWidget* videoParent);
    DictationRecorder* (*createDictationRecorder)();
    bool (*hasAudioInput)();
};

struct PdfModuleApi {
    int version;
    // The caller owns the pages; pages that could not be read answer false to isReady().
    PdfPages* (*readPages)(const QByteArray& bytes);
    PdfPagesView* (*createView)(const PdfPages* pages, const PdfPagesView::Options& options, QWidget* parent);
};

using WebModuleEntry = const WebModuleApi* (*)();
using MediaModuleEntry = const MediaModuleApi* (*)();
using PdfModuleEntry = const PdfModuleApi* (*)();

}  // namespace hm
