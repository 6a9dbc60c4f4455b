#pragma once

#include <QString>
#include <memory>

namespace hm::state {

class ProviderContainer;
namespace detail {
class ElementBase;
}

struct ProviderOptions {
    // Shown in error texts (circular dependencies, logs); a generated name is used when empty.
    QString name{};
    // Dispose the state one event-loop turn after the last listener or dependent went away.
    bool autoDispose = false;
};

// What every provider shares: its identity (the core's address), its name and disposal rule, and how
// to create the element that holds its state inside a container.
class ProviderCore : public std::enable_shared_from_this<ProviderCore> {
public:
    explicit ProviderCore(ProviderOptions options);
    virtual ~ProviderCore();
    ProviderCore(const ProviderCore&) = delete;
    ProviderCore& operator=(const ProviderCore&) = delete;

    const QString& name() const { return m_name; }
    bool autoDispose() const { return m_autoDispose; }

    virtual std::shared_ptr<detail::ElementBase> createElement(ProviderContainer& container) const = 0;

private:
    QString m_name;
    bool m_autoDispose;
};

namespace detail {

// The value every provider kind is: a shared handle to its core. Copies are the same provider.
template <class CoreT>
class ProviderHandle {
public:
    using Core = CoreT;

    explicit ProviderHandle(std::shared_ptr<const Core> core) : m_core(std::move(core)) {}

    const std::shared_ptr<const Core>& core() const { return m_core; }
    const QString& name() const { return m_core->name(); }
    bool operator==(const ProviderHandle&) const = default;

private:
    std::shared_ptr<const Core> m_core;
};

}  // namespace detail

// "<prefix>#<n>", unique for the run: the name of an unnamed provider or family.
QString generatedName(const QString& prefix);

}  // namespace hm::state
