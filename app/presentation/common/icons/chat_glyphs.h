#pragma once

#include "presentation/common/icons/glyphs.h"

namespace hm::Glyph {

// Code points of the Material icon font used by the chat views.
inline constexpr char16_t mic = 0xe029;           // mic
inline constexpr char16_t reply = 0xe15e;         // reply
inline constexpr char16_t doneAll = 0xe877;       // done_all
inline constexpr char16_t photoLibrary = 0xe413;  // photo_library
inline constexpr char16_t lock = 0xe897;          // lock
inline constexpr char16_t unarchive = 0xe169;     // unarchive
inline constexpr char16_t playArrow = 0xe037;     // play_arrow
inline constexpr char16_t done = 0xe876;          // done
inline constexpr char16_t chevronLeft = 0xe5cb;   // chevron_left
inline constexpr char16_t insertFile = 0xe24d;    // insert_drive_file
inline constexpr char16_t link = 0xe157;          // link
inline constexpr char16_t northEast = 0xf1e1;     // north_east
inline constexpr char16_t desktop = 0xe30c;       // desktop_windows
inline constexpr char16_t title = 0xe264;         // title
inline constexpr char16_t translate = 0xe8e2;     // translate
inline constexpr char16_t globe = 0xe80b;         // public
inline constexpr char16_t atSign = 0xe0e6;        // alternate_email
inline constexpr char16_t bolt = 0xea0b;          // bolt
inline constexpr char16_t southEast = 0xf1e4;     // south_east
inline constexpr char16_t personRemove = 0xef66;  // person_remove

}  // namespace hm::Glyph
