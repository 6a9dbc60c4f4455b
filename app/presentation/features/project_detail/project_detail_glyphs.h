#pragma once

// Icons of the job page that the common glyph table does not name (Material Icons code points).
namespace hm::ProjectGlyph {

inline constexpr char16_t moreVert = 0xe5d4;            // more_vert
inline constexpr char16_t link = 0xe157;                // link
inline constexpr char16_t callSplit = 0xe0b6;           // call_split
inline constexpr char16_t star = 0xe838;                // star
inline constexpr char16_t donutLarge = 0xe917;          // donut_large
inline constexpr char16_t addComment = 0xe266;          // add_comment
inline constexpr char16_t notes = 0xe26c;               // notes
inline constexpr char16_t lock = 0xe897;                // lock
inline constexpr char16_t photoLibrary = 0xe413;        // photo_library
inline constexpr char16_t assignmentTurnedIn = 0xe862;  // assignment_turned_in
inline constexpr char16_t speed = 0xe9e4;               // speed
inline constexpr char16_t cancel = 0xe5c9;              // cancel
inline constexpr char16_t phoneInTalk = 0xe61d;         // phone_in_talk
inline constexpr char16_t work = 0xe8f9;                // work
inline constexpr char16_t directions = 0xe52e;          // directions
inline constexpr char16_t warning = 0xe002;             // warning
inline constexpr char16_t undo = 0xe166;                // undo
inline constexpr char16_t wallet = 0xe850;              // account_balance_wallet
inline constexpr char16_t checklist = 0xe6b1;           // checklist
inline constexpr char16_t note = 0xe06f;                // note
inline constexpr char16_t chevronLeft = 0xe5cb;         // chevron_left
inline constexpr char16_t arrowForward = 0xe5c8;        // arrow_forward
inline constexpr char16_t settings = 0xe8b8;            // settings
inline constexpr char16_t whatsapp = 0xe0b7;            // chat
inline constexpr char16_t send = 0xe163;                // send
inline constexpr char16_t addCircle = 0xe147;           // add_circle

}  // namespace hm::ProjectGlyph
