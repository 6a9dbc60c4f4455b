#pragma once

#include <QString>

namespace hm {

// Stored phone numbers in their country's national form, recognised by calling code or, without one, by
// digit count. The calling code itself is never shown; input that fits no rule comes back as stored.
class PhoneFormatter {
public:
    static QString format(const QString& text);
};

}  // namespace hm
