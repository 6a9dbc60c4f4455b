#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/state/family.h"
#include "core/state/provider_container.h"

namespace hm {

namespace state {
class Ref;
}

// The state holders that cache the signed-in user's or company's data. Each holder registers itself here
// (a UserScopedRegistration next to its definition); when the identity behind the session changes, one walk
// invalidates them all in a fixed order, so no screen goes on showing the previous user's or company's data.
class UserScopedStateRegistry {
public:
    using Invalidate = std::function<void(state::ProviderContainer&)>;

    // The walk order; only these names can register.
    static const QStringList& walkOrder();
    // Applies `action` to every registered holder in walk order.
    static void forEachInWalkOrder(const std::function<void(const QString& name, const Invalidate&)>& action);

private:
    friend class UserScopedRegistration;
    static void add(const QString& name, Invalidate invalidate);
    static void remove(const QString& name);
};

// Keeps one holder (a provider, or a whole family) in the walk for as long as it lives; holders define one
// beside themselves, tests keep them local. Throws std::invalid_argument for a name outside the walk order
// and std::logic_error for a name that is already registered.
class UserScopedRegistration {
public:
    template <class P>
    requires requires(const P& provider) { provider.core(); }
    explicit UserScopedRegistration(const P& provider)
        : UserScopedRegistration(provider.name(), [provider](state::ProviderContainer& container) {
            container.invalidate(provider);
        }) {}

    template <class P, class Arg>
    explicit UserScopedRegistration(const state::detail::Family<P, Arg>& family)
        : UserScopedRegistration(family.name(), [family](state::ProviderContainer& container) {
            for (const P& member : family.liveMembers()) container.invalidate(member);
        }) {}

    UserScopedRegistration(QString name, UserScopedStateRegistry::Invalidate invalidate);
    ~UserScopedRegistration();
    UserScopedRegistration(const UserScopedRegistration&) = delete;
    UserScopedRegistration& operator=(const UserScopedRegistration&) = delete;

private:
    QString name_;
};

// A new session started or the impersonated identity changed: drops the state of every registered holder
// (watched holders reload at once under the new identity, the others on their next read) and puts the
// permission dependency rules back to the built-in ones until the new company's catalogue arrives. Returns as
// soon as everything is marked; reloads run afterwards.
//
// For screens: any failure stops the walk and reaches the caller.
void invalidateAllUserProviders(state::ProviderContainer& container);
// For a caller inside another holder's build: a holder whose invalidation meets a circular dependency (it is
// what the caller itself is reading) is skipped and the walk goes on; any other failure stops it.
void invalidateAllUserProvidersFromRef(state::Ref& ref);

}  // namespace hm
