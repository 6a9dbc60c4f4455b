#pragma once

#include <QStringList>

namespace hm {

// The screen classes the route table names that no area has registered yet.
const QStringList& screensNotBuiltYet();

}  // namespace hm
