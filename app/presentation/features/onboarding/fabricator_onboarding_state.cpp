#include "presentation/features/onboarding/fabricator_onboarding_state.h"

#include <QTimer>
#include <exception>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"

namespace hm {

const state::NotifierProvider<FabricatorOnboardingNotifier> fabricatorOnboardingNotifierProvider(
    state::ProviderOptions{QStringLiteral("fabricatorOnboardingNotifierProvider"), false});

const state::FutureProvider<bool> fabricatorOnboardingCompletedProvider(
    [](state::Ref&) -> QCoro::Task<bool> { co_return FabricatorOnboardingNotifier::readCompleted(); },
    state::ProviderOptions{QStringLiteral("fabricatorOnboardingCompletedProvider"), false});

bool FabricatorOnboardingNotifier::readCompleted() {
    try {
        return Preferences::instance()->value(QString::fromLatin1(kCompletedKey), false).toBool();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Failed to read onboarding status: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

bool FabricatorOnboardingNotifier::build(state::Ref& ref) {
    alive_ = std::make_shared<bool>(true);
    ref.onDispose([alive = alive_] { *alive = false; });
    QTimer::singleShot(0, [this, alive = alive_] {
        if (*alive) loadOnboardingStatus();
    });
    return false;
}

void FabricatorOnboardingNotifier::loadOnboardingStatus() {
    setState(readCompleted());
}

void FabricatorOnboardingNotifier::completeOnboarding() {
    try {
        const std::shared_ptr<Preferences> preferences = Preferences::instance();
        preferences->setValue(QString::fromLatin1(kCompletedKey), true);
        preferences->sync();
    } catch (const std::exception& error) {
        // The tour still ends; it may only be offered again on this device.
        debugPrint(QStringLiteral("Failed to store onboarding status: ") + QString::fromUtf8(error.what()));
    }
    setState(true);
}

}  // namespace hm
