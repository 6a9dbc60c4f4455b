#pragma once

#include <QString>

#include "data/models/user_type.h"

namespace hm {

// The display name of an account type in the language of a locale code: Portuguese for codes starting
// with "pt", Spanish for "es", English otherwise.
QString userTypeLocalizedName(UserType type, const QString& localeCode);

}  // namespace hm
