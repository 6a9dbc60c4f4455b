#pragma once

#include <QString>
#include <QStringList>

namespace hm::runner {

// What the runner tells the engine about the application: where its files are and which arguments
// the application's entry point receives. Paths are relative to the program's folder.
struct EngineProject {
    QString assetsPath;
    QString icuDataPath;      // carried for the engine project's shape; Qt brings its own ICU
    QString aotLibraryPath;   // the application library, "data/app.so"
    QString entrypoint;       // empty: the library's default entry point runs
    QStringList entrypointArguments;

    static EngineProject forFolder(const QString& folder);
};

}  // namespace hm::runner
