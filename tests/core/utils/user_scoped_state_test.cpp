#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <algorithm>
#include <stdexcept>

#include "core/state/circular_dependency_error.h"
#include "core/state/family.h"
#include "core/state/provider.h"
#include "core/state/ref.h"
#include "core/utils/permission_dependencies.h"
#include "core/utils/user_scoped_state.h"

namespace hm {
namespace {

using state::ProviderContainer;
using state::Ref;

// A holder whose every build is numbered and whose drops are written to a shared log.
class CountingHolder {
public:
    CountingHolder(const char* name, QStringList& drops)
        : provider_(
              [this, &drops, name = QString::fromLatin1(name)](Ref& ref) {
                  ref.onDispose([&drops, name] { drops << name; });
                  return ++builds_;
              },
              {.name = QString::fromLatin1(name)}) {}

    const state::Provider<int>& provider() const { return provider_; }

private:
    int builds_ = 0;
    state::Provider<int> provider_;
};

TEST(UserScopedState, TheWalkDropsRegisteredHoldersInItsOrderAndLeavesOthersAlone) {
    QStringList drops;
    // Registered out of walk order on purpose.
    CountingHolder notifications("notificationsProvider", drops);
    CountingHolder settings("userSettingsProvider", drops);
    CountingHolder clients("clientsProvider", drops);
    CountingHolder appTheme("themeProvider", drops);
    state::ProviderFamily<QString, int> calendar(
        [&drops](Ref& ref, const int& month) {
            ref.onDispose(
                [&drops, month] { drops << QStringLiteral("calendarDataProvider(%1)").arg(month); });
            return QStringLiteral("month %1").arg(month);
        },
        {.name = QStringLiteral("calendarDataProvider")});
    const UserScopedRegistration r1(notifications.provider());
    const UserScopedRegistration r2(settings.provider());
    const UserScopedRegistration r3(clients.provider());
    const UserScopedRegistration r4(calendar);

    ProviderContainer container;
    // Nothing created yet: nothing to drop, no failure.
    invalidateAllUserProviders(container);
    EXPECT_TRUE(drops.isEmpty());

    auto watchedClients = container.listen(clients.provider(), [](int) {});
    container.read(settings.provider());
    container.read(calendar(3));
    container.read(calendar(4));
    container.read(appTheme.provider());
    PermissionDependencies::loadFromCatalog({{QStringLiteral("crm.view"), {QStringLiteral("crm.edit")}}});

    invalidateAllUserProviders(container);
    // A family's members come in no particular order among themselves.
    std::sort(drops.begin() + 2, drops.end());
    EXPECT_EQ(drops, (QStringList{QStringLiteral("userSettingsProvider"), QStringLiteral("clientsProvider"),
                                  QStringLiteral("calendarDataProvider(3)"),
                                  QStringLiteral("calendarDataProvider(4)")}));
    EXPECT_EQ(PermissionDependencies::table(), PermissionDependencies::builtInTable());
    // The watched holder reloaded at once; the others on their next read; outside holders kept their value.
    EXPECT_EQ(container.read(clients.provider()), 2);
    EXPECT_EQ(container.read(settings.provider()), 2);
    EXPECT_EQ(container.read(appTheme.provider()), 1);
}

TEST(UserScopedState, OnlyHoldersOfTheWalkCanRegisterAndOnlyOnce) {
    QStringList drops;
    CountingHolder unknown("themeProvider", drops);
    EXPECT_THROW(UserScopedRegistration{unknown.provider()}, std::invalid_argument);
    CountingHolder clients("clientsProvider", drops);
    {
        const UserScopedRegistration first(clients.provider());
        EXPECT_THROW(UserScopedRegistration{clients.provider()}, std::logic_error);
    }
    // The registration ended with its scope.
    const UserScopedRegistration again(clients.provider());
}

TEST(UserScopedState, FromInsideAHolderACircularDependencySkipsOnlyThatHolder) {
    QStringList walked;
    const auto visit = [&walked](const char* name) {
        return UserScopedRegistration(QString::fromLatin1(name), [&walked, name](ProviderContainer&) {
            walked << QString::fromLatin1(name);
        });
    };
    const UserScopedRegistration first = visit("localeProvider");
    const UserScopedRegistration circular(QStringLiteral("clientsProvider"), [](ProviderContainer&) {
        throw state::CircularDependencyError(
            {QStringLiteral("sessionProvider"), QStringLiteral("clientsProvider")});
    });
    const UserScopedRegistration last = visit("adminCompaniesProvider");

    // The session holder runs the walk from its own build, as sign-in does.
    state::Provider<int> session([](Ref& ref) {
        invalidateAllUserProvidersFromRef(ref);
        return 1;
    });
    ProviderContainer container;
    EXPECT_EQ(container.read(session), 1);
    EXPECT_EQ(walked,
              (QStringList{QStringLiteral("localeProvider"), QStringLiteral("adminCompaniesProvider")}));

    // From a screen nothing is skipped: the failure stops the walk and reaches the caller.
    walked.clear();
    EXPECT_THROW(invalidateAllUserProviders(container), state::CircularDependencyError);
    EXPECT_EQ(walked, QStringList{QStringLiteral("localeProvider")});
}

TEST(UserScopedState, OtherFailuresStopTheWalkFromInsideAHolderToo) {
    QStringList walked;
    const UserScopedRegistration failing(QStringLiteral("localeProvider"), [](ProviderContainer&) {
        throw std::runtime_error("store closed");
    });
    const UserScopedRegistration later(QStringLiteral("adminProvider"), [&walked](ProviderContainer&) {
        walked << QStringLiteral("adminProvider");
    });
    state::Provider<int> session([](Ref& ref) {
        invalidateAllUserProvidersFromRef(ref);
        return 1;
    });
    ProviderContainer container;
    EXPECT_THROW(container.read(session), std::runtime_error);
    EXPECT_TRUE(walked.isEmpty());
}

}  // namespace
}  // namespace hm
