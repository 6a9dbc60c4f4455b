#include "core/state/circular_dependency_error.h"

namespace hm::state {

CircularDependencyError::CircularDependencyError(const QStringList& chain)
    : std::logic_error(("Circular dependency: " + chain.join(QStringLiteral(" -> "))).toStdString())
    , m_chain(chain) {}

}  // namespace hm::state
