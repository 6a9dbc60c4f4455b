#pragma once

namespace hm::Glyph {

// Code points of the Material icon font used by the calendar.
inline constexpr char16_t chevronLeft = 0xe5cb;  // chevron_left
inline constexpr char16_t viewWeek = 0xe8f3;     // view_week
inline constexpr char16_t viewDay = 0xe8ed;      // view_day
inline constexpr char16_t viewMonth = 0xe8f0;    // view_module
inline constexpr char16_t today = 0xe8df;        // today
inline constexpr char16_t beachAccess = 0xeb3e;  // beach_access

}  // namespace hm::Glyph
