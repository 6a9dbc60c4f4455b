#pragma once

namespace hm::Glyph {

// Code points of the Material icon font used by the calendar.
inline constexpr char16_t chevronLeft = 0xe5cb;    // chevron_left
inline constexpr char16_t viewWeek = 0xe8f3;       // view_week
inline constexpr char16_t viewDay = 0xe8ed;        // view_day
inline constexpr char16_t viewMonth = 0xe8f0;      // view_module
inline constexpr char16_t today = 0xe8df;          // today
inline constexpr char16_t beachAccess = 0xeb3e;    // beach_access
inline constexpr char16_t link = 0xe157;           // link
inline constexpr char16_t linkOff = 0xe16f;        // link_off
inline constexpr char16_t checklist = 0xe6b1;      // checklist
inline constexpr char16_t arrowUpward = 0xe5d8;    // arrow_upward
inline constexpr char16_t arrowDownward = 0xe5db;  // arrow_downward
inline constexpr char16_t editCalendar = 0xe742;   // edit_calendar
inline constexpr char16_t eventRepeat = 0xeb7b;    // event_repeat

}  // namespace hm::Glyph
