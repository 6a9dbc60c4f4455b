#include "presentation/common/modules/heavy_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <array>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

#include "core/log/debug_console.h"
#include "presentation/common/modules/module_apis.h"

namespace hm {
namespace {

struct HeavyModuleSlot {
    bool tried = false;
    const void* api = nullptr;
    QString problem;
};

std::array<HeavyModuleSlot, 3>& heavyModuleSlots() {
    static std::array<HeavyModuleSlot, 3> moduleSlots;
    return moduleSlots;
}

QString& heavyModuleFolderOverride() {
    static QString folder;
    return folder;
}

const char* heavyModuleEntrySymbol(HeavyModules::Module module) {
    switch (module) {
        case HeavyModules::Module::web:
            return "hm_web_module_api";
        case HeavyModules::Module::media:
            return "hm_media_module_api";
        case HeavyModules::Module::pdf:
            return "hm_pdf_module_api";
    }
    return "";
}

// Every table starts with its version, so any of them can be read as this before its kind is trusted.
struct VersionedModuleApi {
    int version;
};

QString folderOfThisCode() {
#ifdef Q_OS_UNIX
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&folderOfThisCode), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QCoreApplication::applicationDirPath();
}

}  // namespace

QString HeavyModules::fileName(Module module) {
    switch (module) {
        case Module::web:
            return QStringLiteral("web_module.so");
        case Module::media:
            return QStringLiteral("media_module.so");
        case Module::pdf:
            return QStringLiteral("pdf_module.so");
    }
    return {};
}

QStringList HeavyModules::searchFolders() {
    if (!heavyModuleFolderOverride().isEmpty()) return {heavyModuleFolderOverride()};
    QStringList folders;
    for (const QString& folder : {folderOfThisCode(), QCoreApplication::applicationDirPath()}) {
        for (const QString& candidate : {folder, folder + QStringLiteral("/data")}) {
            const QString clean = QDir::cleanPath(candidate);
            if (!folders.contains(clean)) folders << clean;
        }
    }
    return folders;
}

const void* HeavyModules::load(Module module) {
    HeavyModuleSlot& slot = heavyModuleSlots()[int(module)];
    if (slot.tried) return slot.api;
    slot.tried = true;
    const QString name = fileName(module);
    QString path;
    const QStringList folders = searchFolders();
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        slot.problem = name + QStringLiteral(" was not found in ") + folders.join(QStringLiteral(", "));
    } else {
        QLibrary library(path);
        // Views made by the library live until the window closes: it is never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        using Entry = const VersionedModuleApi* (*)();
        const auto entry = library.load()
                               ? reinterpret_cast<Entry>(library.resolve(heavyModuleEntrySymbol(module)))
                               : nullptr;
        const VersionedModuleApi* api = entry ? entry() : nullptr;
        if (!library.isLoaded())
            slot.problem = name + QStringLiteral(" could not be loaded: ") + library.errorString();
        else if (!api)
            slot.problem = name + QStringLiteral(" is not one of this program's modules");
        else if (api->version != kHeavyModuleApiVersion)
            slot.problem = name + QStringLiteral(" belongs to another version of the program");
        else
            slot.api = api;
    }
    if (slot.api)
        debugPrint(QStringLiteral("🧩 [Modules] loaded ") + path);
    else
        debugPrint(QStringLiteral("🧩 [Modules] unavailable: ") + slot.problem);
    return slot.api;
}

const WebModuleApi* HeavyModules::web() {
    return static_cast<const WebModuleApi*>(load(Module::web));
}

const MediaModuleApi* HeavyModules::media() {
    return static_cast<const MediaModuleApi*>(load(Module::media));
}

const PdfModuleApi* HeavyModules::pdf() {
    return static_cast<const PdfModuleApi*>(load(Module::pdf));
}

bool HeavyModules::isLoaded(Module module) {
    return heavyModuleSlots()[int(module)].api != nullptr;
}

QString HeavyModules::problem(Module module) {
    return heavyModuleSlots()[int(module)].problem;
}

void HeavyModules::setFolderForTesting(const QString& folder) {
    heavyModuleFolderOverride() = folder;
    heavyModuleSlots() = {};
}

}  // namespace hm
