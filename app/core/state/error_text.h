#pragma once

#include <QString>
#include <exception>

namespace hm::state {

// The text a screen shows for a failed load: what() of a standard exception, else "Unknown error".
// An empty pointer gives an empty text.
QString errorMessageOf(const std::exception_ptr& error);

}  // namespace hm::state
