#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace hm {

// Icons chosen by a stored name (catalog and stage-checklist categories). Each name maps to a glyph of the
// Material icon font; absent or unknown names get the build (wrench) icon.
struct IconName {
    const char16_t* name;
    char16_t codepoint;
};

class IconNames {
public:
    // The table in the order the icon picker offers it.
    static const QVector<IconName>& all();
    // The glyph of the name's icon in the Material icon font.
    static char16_t codepointFor(const std::optional<QString>& name);
    static constexpr char16_t kBuildCodepoint = 0xe869;
};

}  // namespace hm
