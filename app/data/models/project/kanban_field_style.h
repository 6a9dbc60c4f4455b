#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The company's text style for one field of the job card; its JSON keys are camel case.
struct KanbanFieldStyle {
    QString sizeScale = QStringLiteral("default");  // "small", "large", "xlarge", "huge" or "default"
    std::optional<QString> colorHex;                // "#" and six hex digits
    std::optional<QString> weight;                  // "normal", "medium", "semibold" or "bold"
    std::optional<QString> bgHex;

    static KanbanFieldStyle fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const KanbanFieldStyle&) const = default;

    std::optional<quint32> color() const { return hexToColor(colorHex); }
    std::optional<quint32> bgColor() const { return hexToColor(bgHex); }
    // The default step with nothing set (an empty text counts as set): stored as no entry at all.
    bool isDefault() const;
    // Opaque ARGB of exactly "#" and six hex digits; anything else gives none.
    static std::optional<quint32> hexToColor(const std::optional<QString>& hex);
};

// The parts of a text style a card field may change; each may be unset.
struct CardTextStyle {
    std::optional<double> fontSize;
    std::optional<quint32> color;
    std::optional<int> fontWeight;

    bool operator==(const CardTextStyle&) const = default;
};

// The style a card prints a field with: the size scaled from the base (14 when unset, then always
// set), the style's colour and weight where they are readable, else the incoming ones.
CardTextStyle applyKanbanFieldStyle(const CardTextStyle& textStyle,
                                    const std::optional<KanbanFieldStyle>& fieldStyle);

}  // namespace hm
