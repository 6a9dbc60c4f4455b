#pragma once

#include <QString>

namespace hm {

// Whether Windows trusts the Authenticode signature of a downloaded installer. Only meaningful on
// Windows; elsewhere it answers false with a reason, since nothing is installed there.
bool installerSignatureTrusted(const QString& path, QString* error);

}  // namespace hm
