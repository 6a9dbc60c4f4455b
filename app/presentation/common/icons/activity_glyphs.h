#pragma once

namespace hm::Glyph {

// Code points of the Material icon font used by the activity page and its sheets.
inline constexpr char16_t draw = 0xe746;            // draw
inline constexpr char16_t cancelIcon = 0xe5c9;      // cancel
inline constexpr char16_t thumbUp = 0xe8dc;         // thumb_up
inline constexpr char16_t thumbDown = 0xe8db;       // thumb_down
inline constexpr char16_t addAPhoto = 0xe439;       // add_a_photo
inline constexpr char16_t photoLibrary = 0xe413;    // photo_library
inline constexpr char16_t undo = 0xe166;            // undo
inline constexpr char16_t playArrow = 0xe037;       // play_arrow
inline constexpr char16_t deleteForever = 0xe92b;   // delete_forever
inline constexpr char16_t verified = 0xef76;        // verified
inline constexpr char16_t assignmentLate = 0xe85f;  // assignment_late
inline constexpr char16_t priorityHigh = 0xe645;    // priority_high
inline constexpr char16_t removeIcon = 0xe15b;      // remove
inline constexpr char16_t moreVert = 0xe5d4;        // more_vert
inline constexpr char16_t directionsCar = 0xe531;   // directions_car
inline constexpr char16_t stopIcon = 0xe047;        // stop
inline constexpr char16_t eventNote = 0xe616;       // event_note
inline constexpr char16_t notes = 0xe26c;           // notes

}  // namespace hm::Glyph
