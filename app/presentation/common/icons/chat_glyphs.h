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

}  // namespace hm::Glyph
