#pragma once

#include <QtGlobal>
#include <memory>

namespace hm::state {

namespace detail {
class ElementBase;
}

// Keeps an autoDispose provider alive without listeners until close() (copies share one link). Not
// closed on destruction: a build that calls keepAlive() and drops the link caches its state for good.
// A rebuild of the provider releases the links of the earlier build.
class KeepAliveLink {
public:
    KeepAliveLink() = default;
    KeepAliveLink(std::weak_ptr<detail::ElementBase> element, quint64 epoch);

    void close();

private:
    struct Shared {
        std::weak_ptr<detail::ElementBase> element;
        quint64 epoch = 0;
        bool closed = false;
    };
    std::shared_ptr<Shared> m_shared;
};

}  // namespace hm::state
