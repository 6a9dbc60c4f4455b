#pragma once

#include "presentation/common/icons/glyphs.h"

namespace hm::Glyph {

// Code points of the Material icon font used by the CRM's mail, reminder and contract views.
inline constexpr char16_t attachFile = 0xe226;              // attach_file
inline constexpr char16_t send = 0xe163;                    // send
inline constexpr char16_t subject = 0xe8d2;                 // subject
inline constexpr char16_t replay = 0xe042;                  // replay
inline constexpr char16_t outgoingMail = 0xf0d2;            // outgoing_mail
inline constexpr char16_t errorIcon = 0xe000;               // error
inline constexpr char16_t verified = 0xef76;                // verified
inline constexpr char16_t addCircleOutline = 0xe148;        // add_circle_outline
inline constexpr char16_t filterList = 0xe152;              // filter_list
inline constexpr char16_t eventAvailable = 0xe614;          // event_available
inline constexpr char16_t notificationsNone = 0xe7f5;       // notifications_none
inline constexpr char16_t followTheSigns = 0xf222;          // follow_the_signs
inline constexpr char16_t warning = 0xe002;                 // warning
inline constexpr char16_t precisionManufacturing = 0xf049;  // precision_manufacturing
inline constexpr char16_t architecture = 0xea3b;            // architecture
inline constexpr char16_t editNotifications = 0xe525;       // edit_notifications
inline constexpr char16_t appSettingsAlt = 0xef56;          // app_settings_alt
inline constexpr char16_t moreVert = 0xe5d4;                // more_vert
inline constexpr char16_t cancelOutline = 0xe5c9;           // cancel
inline constexpr char16_t share = 0xe80d;                   // share
inline constexpr char16_t handshake = 0xebcb;               // handshake
inline constexpr char16_t texture = 0xe421;                 // texture

}  // namespace hm::Glyph
