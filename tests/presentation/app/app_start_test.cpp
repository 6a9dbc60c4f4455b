#include <gtest/gtest.h>

#include <memory>

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/offline/offline_sync_service.h"
#include "core/state/provider_container.h"
#include "presentation/app/app_state_scope.h"
#include "presentation/app/root_tree.h"
#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/common/overlays/intro_splash.h"

namespace hm {
namespace {

// The scope's first read of the backend client must already see the offline engine: a client read before
// the engine was installed would stay without it for the whole run.
TEST(AppStart, TheFirstBackendClientCarriesTheOfflineEngine) {
    setOfflineSyncServiceFactory({});
    {
        std::unique_ptr<state::ProviderContainer> scope = createAppStateScope();
        const std::shared_ptr<ApiClient> client = scope->read(apiClientProvider());
        ASSERT_NE(client, nullptr);
        EXPECT_NE(dynamic_cast<OfflineSyncService*>(client->offlineEngine().get()), nullptr);
        EXPECT_EQ(client->offlineEngine(), scope->read(offlineSyncServiceProvider()));
        scope->dispose();
    }
    setOfflineSyncServiceFactory({});
}

TEST(AppStart, TheRootTreeStartsWithTheIntroLayerUnlessMotionIsReduced) {
    IntroSplash::setVideoPathForTesting(QStringLiteral("/nonexistent/intro.mp4"));
    for (const bool reduced : {false, true}) {
        ReducedMotion::setOverride(reduced ? 1 : 0);
        std::unique_ptr<QWidget> root(RootTree::build());
        auto* intro = dynamic_cast<IntroSplash*>(root.get());
        ASSERT_NE(intro, nullptr);
        root->resize(800, 600);
        root->show();
        EXPECT_EQ(intro->isCovering(), !reduced) << "reduced motion " << reduced;
        EXPECT_EQ(root->palette().color(QPalette::Window).rgba(), RootTree::kIntroBackground);
    }
    ReducedMotion::setOverride(-1);
    IntroSplash::setVideoPathForTesting({});
}

}  // namespace
}  // namespace hm
