#pragma once

namespace hm::ClientGlyph {

// Code points of the Material icon font that only the client page uses.
inline constexpr char16_t percent = 0xeb58;        // percent
inline constexpr char16_t calculate = 0xea5f;      // calculate
inline constexpr char16_t compareArrows = 0xe915;  // compare_arrows
inline constexpr char16_t link = 0xe157;           // link
inline constexpr char16_t linkOff = 0xe16f;        // link_off
inline constexpr char16_t publicGlobe = 0xe80b;    // public
inline constexpr char16_t notes = 0xe26c;          // notes
inline constexpr char16_t creditCard = 0xe870;     // credit_card
inline constexpr char16_t bank = 0xe84f;           // account_balance
inline constexpr char16_t star = 0xe838;           // star
inline constexpr char16_t cloud = 0xe2bd;          // cloud
inline constexpr char16_t verifiedUser = 0xe8e8;   // verified_user
inline constexpr char16_t wallet = 0xe850;         // account_balance_wallet
inline constexpr char16_t truck = 0xe558;          // local_shipping
inline constexpr char16_t category = 0xe574;       // category
inline constexpr char16_t update = 0xe923;         // update
inline constexpr char16_t directions = 0xe52e;     // directions
inline constexpr char16_t upload = 0xf09b;         // upload
inline constexpr char16_t email = 0xe0be;          // email
inline constexpr char16_t dollar = 0xe227;         // attach_money
inline constexpr char16_t payment = 0xe8a1;        // payment
inline constexpr char16_t warning = 0xe002;        // warning

}  // namespace hm::ClientGlyph
