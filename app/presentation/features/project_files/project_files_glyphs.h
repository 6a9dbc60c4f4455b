#pragma once

#include "presentation/common/icons/crm_glyphs.h"

namespace hm::Glyph {

// Icons of the staged files section.
inline constexpr char16_t createNewFolder = 0xe2cc;  // create_new_folder
inline constexpr char16_t accountTree = 0xe97a;      // account_tree
inline constexpr char16_t tableChart = 0xe265;       // table_chart
inline constexpr char16_t folderZip = 0xeb2c;        // folder_zip
inline constexpr char16_t expandMore = 0xe5cf;       // expand_more
inline constexpr char16_t folderClosed = 0xe2c7;     // folder

}  // namespace hm::Glyph
