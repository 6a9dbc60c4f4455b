#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

#include "core/state/async_element.h"
#include "core/state/provider_core.h"

namespace hm::state {

namespace detail {

template <class T>
class FutureProviderCore final : public ProviderCore {
public:
    using Build = std::function<QCoro::Task<T>(Ref&)>;
    FutureProviderCore(Build build, ProviderOptions options)
        : ProviderCore(std::move(options)), m_build(std::move(build)) {}

    std::shared_ptr<ElementBase> createElement(ProviderContainer& container) const override;
    QCoro::Task<T> build(Ref& ref) const { return m_build(ref); }

private:
    Build m_build;
};

template <class T>
class FutureProviderElement final : public AsyncElement<T> {
public:
    using AsyncElement<T>::AsyncElement;

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        auto core = std::static_pointer_cast<const FutureProviderCore<T>>(this->core().shared_from_this());
        Ref* buildRef = ref.get();
        return this->startAsyncBuild(ref, nullptr, [core, buildRef] { return core->build(*buildRef); });
    }
    const AsyncValue<T>& asyncState() const override { return m_state; }
    void setAsyncState(AsyncValue<T> state) override { m_state = std::move(state); }

private:
    AsyncValue<T> m_state = AsyncValue<T>::loading();
};

template <class T>
std::shared_ptr<ElementBase> FutureProviderCore<T>::createElement(ProviderContainer& container) const {
    return std::make_shared<FutureProviderElement<T>>(container, shared_from_this());
}

}  // namespace detail

// A value loaded by a coroutine, exposed as AsyncValue<T>. Errors (thrown before or after the first
// suspension) become the error state; the container's retry rule may rebuild after a failure.
template <class T>
class FutureProvider : public detail::ProviderHandle<detail::FutureProviderCore<T>> {
public:
    using Value = AsyncValue<T>;
    using Base = detail::ProviderHandle<detail::FutureProviderCore<T>>;
    using Base::Base;

    explicit FutureProvider(typename Base::Core::Build build, ProviderOptions options = {})
        : Base(std::make_shared<typename Base::Core>(std::move(build), std::move(options))) {}
};

}  // namespace hm::state
