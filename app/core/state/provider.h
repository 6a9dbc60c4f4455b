#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/state/provider_core.h"
#include "core/state/ref.h"
#include "core/state/value_element.h"

namespace hm::state {

namespace detail {

template <class T>
class ValueProviderCore final : public ProviderCore {
public:
    using Build = std::function<T(Ref&)>;
    ValueProviderCore(Build build, ProviderOptions options)
        : ProviderCore(std::move(options)), m_build(std::move(build)) {}

    std::shared_ptr<ElementBase> createElement(ProviderContainer& container) const override;
    T build(Ref& ref) const { return m_build(ref); }

private:
    Build m_build;
};

template <class T>
class ValueProviderElement final : public ValueElement<T> {
public:
    using ValueElement<T>::ValueElement;

    T value() const override {
        if (m_error) std::rethrow_exception(m_error);
        return *m_value;
    }
    const T* valueOrNull() const override { return m_value ? &*m_value : nullptr; }

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        const auto& core = static_cast<const ValueProviderCore<T>&>(this->core());
        std::optional<T> before = std::move(m_value);
        const bool failedBefore = m_error != nullptr;
        m_value.reset();
        m_error = nullptr;
        try {
            m_value.emplace(core.build(*ref));
        } catch (...) {
            m_error = std::current_exception();
        }
        if (m_error || failedBefore || !before) return true;
        return !sameValue(*before, *m_value);
    }

private:
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

template <class T>
std::shared_ptr<ElementBase> ValueProviderCore<T>::createElement(ProviderContainer& container) const {
    return std::make_shared<ValueProviderElement<T>>(container, shared_from_this());
}

}  // namespace detail

// A value computed synchronously from other providers (a repository, a filtered list, a flag).
// A build that throws keeps the error and rethrows it on every read until invalidated.
template <class T>
class Provider : public detail::ProviderHandle<detail::ValueProviderCore<T>> {
public:
    using Value = T;
    using Base = detail::ProviderHandle<detail::ValueProviderCore<T>>;
    using Base::Base;

    explicit Provider(typename Base::Core::Build build, ProviderOptions options = {})
        : Base(std::make_shared<typename Base::Core>(std::move(build), std::move(options))) {}
};

}  // namespace hm::state
