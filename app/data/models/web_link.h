#pragma once

#include <QString>
#include <optional>

namespace hm {

// Links that arrive in records (navigation, calendar events, payment pages, photos) are opened only when
// they are web addresses: the text when its scheme is http or https (any case), else none.
std::optional<QString> webLinkOrNone(const std::optional<QString>& link);
// A phone number from data as a tel: link, or none when it holds no digit.
std::optional<QString> telLinkOrNone(const std::optional<QString>& phone);

}  // namespace hm
