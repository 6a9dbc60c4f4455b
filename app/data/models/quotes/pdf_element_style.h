#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// The style override of one named element of a quote PDF; a present member overrides the usual look,
// `visible` false hides the element and `textOverride` replaces its usual text.
struct PdfElementStyle {
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;
    std::optional<QString> fontColor;
    std::optional<bool> isBold;
    std::optional<bool> isItalic;
    bool visible = true;
    std::optional<QString> textOverride;

    static PdfElementStyle fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PdfElementStyle&) const = default;
};

}  // namespace hm
