#pragma once

namespace hm::billing_glyph {

// Code points of the Material icon font that the job's money views use beyond the shared set.
inline constexpr char16_t wallet = 0xe850;        // account_balance_wallet
inline constexpr char16_t expandMore = 0xe5cf;    // expand_more
inline constexpr char16_t undo = 0xe166;          // undo
inline constexpr char16_t creditCard = 0xe870;    // credit_card
inline constexpr char16_t link = 0xe157;          // link
inline constexpr char16_t money = 0xe227;         // attach_money
inline constexpr char16_t manageSearch = 0xf02f;  // manage_search
inline constexpr char16_t sync = 0xe627;          // sync
inline constexpr char16_t list = 0xe896;          // list
inline constexpr char16_t addCircle = 0xe147;     // add_circle_outline
inline constexpr char16_t warning = 0xe002;       // warning
inline constexpr char16_t share = 0xe80d;         // share
inline constexpr char16_t copy = 0xe14d;          // content_copy
inline constexpr char16_t moreHoriz = 0xe5d3;     // more_horiz

}  // namespace hm::billing_glyph
