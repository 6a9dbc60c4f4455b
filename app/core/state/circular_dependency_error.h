#pragma once

#include <QStringList>
#include <stdexcept>

namespace hm::state {

// Thrown when a provider is read while it is being built, e.g. "Circular dependency: a -> b -> a".
class CircularDependencyError : public std::logic_error {
public:
    explicit CircularDependencyError(const QStringList& chain);
    const QStringList& chain() const { return m_chain; }

private:
    QStringList m_chain;
};

}  // namespace hm::state
