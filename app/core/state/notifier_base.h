#pragma once

#include <memory>

namespace hm::state {

class Ref;

namespace detail {

class ElementBase;
template <class>
class NotifierElement;
template <class>
class AsyncNotifierElement;

// What both notifier kinds share: the tie to their element (for publishing setState) and the Ref of
// the current build.
class NotifierBase {
public:
    virtual ~NotifierBase();

protected:
    NotifierBase() = default;
    NotifierBase(const NotifierBase&) = delete;
    NotifierBase& operator=(const NotifierBase&) = delete;

    // The Ref of the latest build. Take it again after each co_await: a rebuild replaces it.
    Ref& ref() const;
    // Tells listeners and dependents; a no-op once the provider was disposed.
    void publish();
    // False once the provider was disposed: late answers of its methods must not be published then.
    bool attached() const { return m_element != nullptr; }

private:
    template <class>
    friend class NotifierElement;
    template <class>
    friend class AsyncNotifierElement;

    void attach(ElementBase* element, std::shared_ptr<Ref> ref);
    void detach();

    ElementBase* m_element = nullptr;
    std::shared_ptr<Ref> m_ref;
};

}  // namespace detail
}  // namespace hm::state
