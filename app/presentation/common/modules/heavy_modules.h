#pragma once

#include <QString>
#include <QStringList>

namespace hm {

struct MediaModuleApi;
struct PdfModuleApi;
struct WebModuleApi;

// The embedded browser, the media player and the PDF viewer come with Qt modules that take most of the
// program's start-up to load, so each lives in a plug-in library beside the application library
// ("web_module.so", "media_module.so", "pdf_module.so") that is loaded the first time a view needs it and
// then kept for the run. A missing or unusable library answers null and `problem` says why; the view that
// asked shows its message (`HeavyModuleTexts`) instead of the module's content.
class HeavyModules {
public:
    enum class Module { web, media, pdf };

    static const WebModuleApi* web();
    static const MediaModuleApi* media();
    static const PdfModuleApi* pdf();

    static bool isLoaded(Module module);
    // Why the last attempt failed, in words fit for a log line; empty when loaded or not yet asked for.
    static QString problem(Module module);
    static QString fileName(Module module);
    // Where the libraries are looked for: beside the library that holds this code (the application
    // library, or a test program), then in its "data" folder (programs built beside "data/app.so").
    static QStringList searchFolders();

    // Looks only in `folder` from now on (empty: the usual places) and forgets the earlier answers, so the
    // next use tries again. Libraries already loaded stay in the process.
    static void setFolderForTesting(const QString& folder);

private:
    static const void* load(Module module);
};

}  // namespace hm
