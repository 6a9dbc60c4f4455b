#pragma once

namespace hm::SectionGlyph {

// Icons of the client page's sections that the shared glyph table does not carry (Material Icons code
// points).
inline constexpr char16_t locationOff = 0xe0c7;    // location_off
inline constexpr char16_t localShipping = 0xe558;  // local_shipping
inline constexpr char16_t star = 0xe838;           // star
inline constexpr char16_t starOutline = 0xe83a;    // star_outline
inline constexpr char16_t chat = 0xe0b7;           // chat
inline constexpr char16_t expandMore = 0xe5cf;     // expand_more
inline constexpr char16_t folderOff = 0xeb83;      // folder_off
inline constexpr char16_t eventNote = 0xe616;      // event_note
inline constexpr char16_t payment = 0xe8a1;        // payment
inline constexpr char16_t warning = 0xe002;        // warning

}  // namespace hm::SectionGlyph
