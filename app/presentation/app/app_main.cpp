#include "presentation/app/app_main.h"
#include "presentation/shared/state/theme_state.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "core/crash/crash_reporter.h"
#include "core/log/debug_console.h"
#include "core/services/channel_position_source.h"
#include "core/services/location_service.h"
#include "core/startup/startup_sequence.h"
#include "core/state/provider_container.h"
#include "core/storage/app_paths.h"
#include "core/storage/box_store.h"
#include "core/storage/store_error.h"
#include "core/utils/app_info.h"
#include "core/utils/contact_links.h"
#include "core/utils/facility_scope_cache.h"
#include "core/utils/locale_detector.h"
#include "core/utils/project_facility_preference_cache.h"
#include "core/utils/timezone_header_cache.h"
#include "hm_host_api.h"
#include "presentation/app/app_state_scope.h"
#include "presentation/app/feedback_hooks.h"
#include "presentation/app/root_tree.h"
#include "presentation/common/share/desktop_share_prompts.h"
#include "presentation/common/share/desktop_share_sheet.h"
#include "presentation/features/auth/auth_screens.h"

namespace hm {
namespace {

QCoro::Task<void> nothing() {
    co_return;
}

struct AppState {
    host::Host* host = nullptr;
    QPointer<QWidget> root;
    std::unique_ptr<StartupSequence> startup;
    // The state scope: one container for the whole run.
    std::unique_ptr<state::ProviderContainer> container;
};

AppState& appState() {
    static AppState state;
    return state;
}

void attachRoot() {
    AppState& state = appState();
    QWidget* slot = state.host->contentSlot();
    if (!slot->layout()) {
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    state.root->setParent(slot);
    slot->layout()->addWidget(state.root);
    slot->layout()->activate();
    state.host->notifyFirstFrame();
}

StartupServices defaultServices() {
    StartupServices services;
    services.initTimezoneDatabase = nothing;
    services.detectTimezone = LocaleDetector::detectTimezoneIdentifierAsync;
    services.setTimezoneHeader = TimezoneHeaderCache::setTimezone;
    services.openBoxStore = [] { BoxStore::init(AppPaths::boxStoreFile()); };
    services.loadAppInfo = AppInfo::load;
    services.preloadTheme = [] { return AppThemeNotifier::preloadTheme(); };
    services.loadFacilityScope = []() -> QCoro::Task<void> { co_await FacilityScopeCache::load(); };
    services.loadProjectFacility = []() -> QCoro::Task<void> {
        co_await ProjectFacilityPreferenceCache::load();
    };
    services.initPushMessaging = nothing;  // there is no push messaging on desktop
    services.initBadgeService = nothing;   // no icon badge on this platform
    services.removeBadge = nothing;
    services.buildRootTree = [] {
        appState().container = createAppStateScope();
        startAuthSession(*appState().container);
        appState().root = RootTree::build();
    };
    services.attachRootTree = attachRoot;
    services.startCrashReporting = [](std::function<void()> runner) -> QCoro::Task<void> {
        co_await CrashReporter::instance().start(CrashReporterOptions::fromBuild(), std::move(runner));
    };
    return services;
}

// The application cannot run without its own folder and store; say so instead of vanishing.
void failStart(const QString& reason) {
    debugPrint(QStringLiteral("❌ [Startup] ") + reason);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Hollowmere"),
                    QStringLiteral("Hollowmere cannot start because its local data store cannot be opened."));
    box.setInformativeText(reason);
    box.setTextFormat(Qt::PlainText);
    if (qEnvironmentVariableIsEmpty("HM_NO_MODAL_ERRORS")) box.exec();
    QCoreApplication::exit(2);
}

QCoro::Task<void> runStartup() {
    try {
        co_await appState().startup->run();
    } catch (const StoreError& error) {
        failStart(error.message());
    }
}

}  // namespace

state::ProviderContainer* AppMain::container() {
    return appState().container.get();
}

void AppMain::start(host::Host& host) {
    AppState& state = appState();
    if (state.startup) return;
    state.host = &host;
    // Links that leave the app (mail, phone, web pages) go to the desktop's own programs.
    contact_links::setUrlLauncher(
        {[](const QUrl&) { return true; }, [](const QUrl& url) { return QDesktopServices::openUrl(url); }});
    DesktopShareSheet::install(std::make_shared<DesktopSharePrompts>());
    LocationService::install(std::make_shared<ChannelPositionSource>(host.channels()));
    installFeedbackHooks();
    state.startup = std::make_unique<StartupSequence>(defaultServices());
    runStartup();
}

}  // namespace hm
