#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/utils/core_texts.h"

namespace hm {

class Validators {
public:
    // A field validator: the field's text (possibly absent) -> an error message, or none when valid.
    using Validator = std::function<std::optional<QString>(const std::optional<QString>&)>;

    // E-mail fields: the whole text must look like local@domain.tld (ASCII word characters, ".", "+", "'" and
    // "-" before the "@"; a top-level domain of two letters or more). The text is not trimmed.
    static Validator email(const CoreTexts& texts, bool required = true);
};

}  // namespace hm
