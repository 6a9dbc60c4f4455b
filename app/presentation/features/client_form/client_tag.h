#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

namespace hm {

class AppLocalizations;

// The built-in client tags, in chip order. A built-in tag is stored as its name; any other text is a
// custom tag stored as typed.
enum class ClientTag {
    vip,
    residential,
    commercial,
    industrial,
    architect,
    contractor,
    designer,
    builder,
    repeat,
    newClient
};

inline constexpr std::array kClientTags{ClientTag::vip,        ClientTag::residential, ClientTag::commercial,
                                        ClientTag::industrial, ClientTag::architect,   ClientTag::contractor,
                                        ClientTag::designer,   ClientTag::builder,     ClientTag::repeat,
                                        ClientTag::newClient};

// The stored text of a tag ("vip", "newClient").
QString clientTagName(ClientTag tag);
// Exact, case-sensitive match of a stored text ("VIP" is a custom tag, not `vip`).
std::optional<ClientTag> clientTagFromString(const std::optional<QString>& text);
QString getLocalizedTagLabel(const AppLocalizations& texts, ClientTag tag);
// The tag's own colour: its dot, its selected chip and its display chip.
QColor clientTagColor(ClientTag tag);

}  // namespace hm
