#include "engine_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace hm::runner {
namespace {

QString resolveFromProgram(const QString& relative) {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(relative);
}

}  // namespace

Engine::Engine(EngineProject project, QString projectFolder, HmAppEntryFn entry)
    : project_(std::move(project)), projectFolder_(std::move(projectFolder)), entry_(entry) {}

void Engine::notifyFirstFrame() {
    firstFrameDrawn_ = true;
    if (auto callback = std::exchange(nextFrame_, nullptr)) callback();
}

void Engine::setNextFrameCallback(std::function<void()> callback) { nextFrame_ = std::move(callback); }

void Engine::forceRedraw() {
    if (view_) view_->update();
    // A frame drawn before the callback was set must still reveal the window.
    if (firstFrameDrawn_) notifyFirstFrame();
}

bool Engine::run() {
    if (started_) return true;
    started_ = true;
    return entry_(this) == 0;
}

EngineController::EngineController(const EngineProject& project, int width, int height) {
    const QString libraryPath = resolveFromProgram(project.aotLibraryPath);
    if (!QFileInfo::exists(libraryPath)) {
        error_ = QStringLiteral("application library not found: %1").arg(libraryPath);
        return;
    }
    QLibrary library(libraryPath);
    // The library's Qt objects live until the process ends; unloading it earlier would pull code from
    // under them.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        error_ = library.errorString();
        return;
    }
    auto entry = reinterpret_cast<HmAppEntryFn>(library.resolve(HM_APP_ENTRY_SYMBOL));
    if (!entry) {
        error_ = QStringLiteral("entry point %1 missing in %2").arg(QLatin1String(HM_APP_ENTRY_SYMBOL), libraryPath);
        return;
    }
    const QString folder = QFileInfo(libraryPath).absolutePath();
    engine_ = std::make_unique<Engine>(project, folder, entry);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("EngineView"));
    view->resize(width, height);
    view->setFocusPolicy(Qt::StrongFocus);
    view_ = view;
    engine_->setView(view);
}

EngineController::~EngineController() {
    // The view belongs to the window once embedded; a view never embedded is ours to delete.
    if (view_ && !view_->parent()) delete view_.data();
}

}  // namespace hm::runner
