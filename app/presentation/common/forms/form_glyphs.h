#pragma once

// Icon-font code points of the form controls (the same font as presentation/common/icons/glyphs.h).
namespace hm::FormGlyph {

inline constexpr char16_t emailOutline = 0xe0be;     // mail_outline
inline constexpr char16_t visibility = 0xe8f4;       // visibility
inline constexpr char16_t visibilityOff = 0xe8f5;    // visibility_off
inline constexpr char16_t arrowDropDown = 0xe5c5;    // arrow_drop_down
inline constexpr char16_t expandLess = 0xe5ce;       // expand_less
inline constexpr char16_t tune = 0xe429;             // tune
inline constexpr char16_t person = 0xe7fd;           // person
inline constexpr char16_t personAdd = 0xe7fe;        // person_add
inline constexpr char16_t personSearch = 0xf106;     // person_search
inline constexpr char16_t searchOff = 0xea76;        // search_off
inline constexpr char16_t phone = 0xe0cd;            // phone
inline constexpr char16_t event = 0xe878;            // event
inline constexpr char16_t uploadFile = 0xe9fc;       // upload_file
inline constexpr char16_t insertDriveFile = 0xe24d;  // insert_drive_file
inline constexpr char16_t pictureAsPdf = 0xe415;     // picture_as_pdf
inline constexpr char16_t locationOn = 0xe55f;       // location_on
inline constexpr char16_t zoomIn = 0xe8ff;           // zoom_in
inline constexpr char16_t zoomOut = 0xe900;          // zoom_out
inline constexpr char16_t print = 0xe8ad;            // print
inline constexpr char16_t folderOpen = 0xe2c8;       // folder_open
inline constexpr char16_t block = 0xe14b;            // block
inline constexpr char16_t schedule = 0xe8b5;         // schedule

}  // namespace hm::FormGlyph
