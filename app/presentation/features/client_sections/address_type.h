#pragma once

#include <QString>

namespace hm {

// The kinds of a client address in the order the address form offers them.
inline constexpr const char* kAddressTypes[] = {"shipping", "primary", "billing", "job_site", "other"};

// "Primary Address", "Billing Address", ...; any kind the form does not offer reads "Other Address".
QString addressTypeLabel(const QString& type);
// The icon that stands for the kind on an address tile.
char16_t addressTypeIcon(const QString& type);

}  // namespace hm
