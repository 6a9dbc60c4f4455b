#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/state/async_notifier_provider.h"
#include "core/state/family_argument.h"
#include "core/state/future_provider.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"

namespace hm::state {

namespace detail {

// Hands out one provider per argument: the same argument gives the same provider (same identity, so
// the same state in a container) for as long as anyone holds it or a container keeps its state.
template <class P, class Arg>
class Family {
public:
    using Core = typename P::Core;
    using MakeCore = std::function<std::shared_ptr<const Core>(const Arg&, ProviderOptions)>;

    Family(MakeCore makeCore, ProviderOptions options)
        : m_shared(std::make_shared<Shared>(std::move(makeCore), std::move(options))) {}

    P operator()(const Arg& argument) const {
        auto& members = m_shared->members;
        auto it = members.find(argument);
        if (it != members.end()) {
            if (auto core = it->second.lock()) return P(std::move(core));
        }
        ProviderOptions options = m_shared->options;
        options.name = m_shared->name + QLatin1Char('(') + familyArgumentText(argument) + QLatin1Char(')');
        std::shared_ptr<const Core> core = m_shared->makeCore(argument, std::move(options));
        members[argument] = core;
        prune();
        return P(std::move(core));
    }

    const QString& name() const { return m_shared->name; }

    // The members someone still holds (a container that keeps a member's state holds it), so a caller can
    // reach every instance, e.g. to invalidate the whole family.
    std::vector<P> liveMembers() const {
        std::vector<P> members;
        for (const auto& entry : m_shared->members) {
            if (auto core = entry.second.lock()) members.push_back(P(std::move(core)));
        }
        return members;
    }

private:
    struct Shared {
        Shared(MakeCore make, ProviderOptions familyOptions)
            : makeCore(std::move(make)), options(std::move(familyOptions)) {
            // A member's name is the family's plus its argument; an unnamed family still gets one.
            name = options.name.isEmpty() ? generatedName(QStringLiteral("family")) : options.name;
        }
        MakeCore makeCore;
        ProviderOptions options;
        QString name;
        std::unordered_map<Arg, std::weak_ptr<const Core>, FamilyArgumentHash> members;
        std::size_t pruneAt = 64;
    };

    // Forgets members nobody holds any more, so a family used with many arguments does not grow forever.
    void prune() const {
        auto& shared = *m_shared;
        if (shared.members.size() < shared.pruneAt) return;
        std::erase_if(shared.members, [](const auto& entry) { return entry.second.expired(); });
        shared.pruneAt = std::max<std::size_t>(64, shared.members.size() * 2);
    }

    std::shared_ptr<Shared> m_shared;
};

// A family whose members run one build function with their argument.
template <class P, class Arg, class Result>
class BuildFamily : public Family<P, Arg> {
public:
    using Build = std::function<Result(Ref&, const Arg&)>;
    explicit BuildFamily(Build build, ProviderOptions options = {})
        : Family<P, Arg>(
              [build = std::move(build)](const Arg& argument, ProviderOptions memberOptions) {
                  // The member core owns the argument: a build coroutine may hold a reference to it.
                  return std::make_shared<const typename P::Core>(
                      [build, argument](Ref& ref) { return build(ref, argument); }, std::move(memberOptions));
              },
              std::move(options)) {}
};

// A family whose members create their notifier from the argument (by default N(arg)).
template <class P, class Arg>
class NotifierFamily : public Family<P, Arg> {
public:
    using N = typename P::Notifier;
    using Factory = std::function<std::shared_ptr<N>(const Arg&)>;
    explicit NotifierFamily(ProviderOptions options = {})
        : NotifierFamily([](const Arg& argument) { return std::make_shared<N>(argument); },
                         std::move(options)) {}
    explicit NotifierFamily(Factory factory, ProviderOptions options = {})
        : Family<P, Arg>(
              [factory = std::move(factory)](const Arg& argument, ProviderOptions memberOptions) {
                  return std::make_shared<const typename P::Core>(
                      [factory, argument] { return factory(argument); }, std::move(memberOptions));
              },
              std::move(options)) {}
};

}  // namespace detail

// Providers keyed by an argument: family(arg) is the provider for that argument.
template <class T, class Arg>
using ProviderFamily = detail::BuildFamily<Provider<T>, Arg, T>;
template <class T, class Arg>
using FutureProviderFamily = detail::BuildFamily<FutureProvider<T>, Arg, QCoro::Task<T>>;
template <class N, class Arg>
using NotifierProviderFamily = detail::NotifierFamily<NotifierProvider<N>, Arg>;
template <class N, class Arg>
using AsyncNotifierProviderFamily = detail::NotifierFamily<AsyncNotifierProvider<N>, Arg>;

}  // namespace hm::state
