#pragma once

#include <QLibrary>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "engine_project.h"
#include "hm_host_api.h"
#include "plugins/plugin_registry.h"

namespace hm::runner {

// Our UI engine host: loads the application library from the project, owns the view the application
// draws into and the plug-in registry, and runs the library's entry point.
class Engine : public host::Host {
public:
    Engine(EngineProject project, QString projectFolder, HmAppEntryFn entry);

    QWidget* contentSlot() override { return view_; }
    host::ChannelRegistry& channels() override { return registry_; }
    void notifyFirstFrame() override;
    QStringList entryArguments() const override { return project_.entrypointArguments; }
    QString projectFolder() const override { return projectFolder_; }

    ChannelRegistryImpl& registry() { return registry_; }
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    // Calls the application's entry point once; false when it refused to start.
    bool run();

    void setView(QWidget* view) { view_ = view; }

private:
    EngineProject project_;
    QString projectFolder_;
    HmAppEntryFn entry_;
    ChannelRegistryImpl registry_;
    QPointer<QWidget> view_;
    std::function<void()> nextFrame_;
    bool firstFrameDrawn_ = false;
    bool started_ = false;
};

// The view controller: an engine and its view of a given size. Either both exist or the controller
// reports why not.
class EngineController {
public:
    EngineController(const EngineProject& project, int width, int height);
    ~EngineController();

    Engine* engine() const { return engine_.get(); }
    QWidget* view() const { return view_; }
    const QString& error() const { return error_; }

private:
    std::unique_ptr<Engine> engine_;
    QPointer<QWidget> view_;
    QString error_;
};

}  // namespace hm::runner
