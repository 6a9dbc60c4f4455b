#pragma once

#include <QStringList>

namespace hm::runner {

// The program's arguments for the application, in order, without the program's own path. An argument
// that is not valid UTF-8 arrives as an empty string so that positions are kept.
QStringList CollectArguments(int argc, const char* const* argv);

}  // namespace hm::runner
