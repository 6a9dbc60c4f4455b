#include "engine_project.h"

namespace hm::runner {

EngineProject EngineProject::forFolder(const QString& folder) {
    EngineProject project;
    project.assetsPath = folder + QStringLiteral("/assets");
    project.icuDataPath = folder + QStringLiteral("/icudtl.dat");
    project.aotLibraryPath = folder + QStringLiteral("/app.so");
    return project;
}

}  // namespace hm::runner
