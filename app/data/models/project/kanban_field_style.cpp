#include "data/models/project/kanban_field_style.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

KanbanFieldStyle KanbanFieldStyle::fromJson(const Json& json) {
    const JsonReader r(json);
    KanbanFieldStyle s;
    s.sizeScale = r.textOr("sizeScale", QStringLiteral("default"));
    s.colorHex = r.optText("colorHex");
    s.weight = r.optText("weight");
    s.bgHex = r.optText("bgHex");
    return s;
}

Json KanbanFieldStyle::toJson() const {
    return JsonWriter()
        .put("sizeScale", sizeScale)
        .put("colorHex", colorHex)
        .put("weight", weight)
        .put("bgHex", bgHex)
        .take();
}

bool KanbanFieldStyle::isDefault() const {
    return sizeScale == QLatin1String("default") && !colorHex && !weight && !bgHex;
}

std::optional<quint32> KanbanFieldStyle::hexToColor(const std::optional<QString>& hex) {
    if (!hex || hex->size() != 7 || !hex->startsWith(QLatin1Char('#'))) return std::nullopt;
    bool ok = false;
    const uint value = QStringView(*hex).mid(1).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return 0xFF000000u | value;
}

CardTextStyle applyKanbanFieldStyle(const CardTextStyle& textStyle,
                                    const std::optional<KanbanFieldStyle>& fieldStyle) {
    if (!fieldStyle) return textStyle;
    const double base = textStyle.fontSize.value_or(14.0);
    double factor = 1.0;
    if (fieldStyle->sizeScale == QLatin1String("small"))
        factor = 0.85;
    else if (fieldStyle->sizeScale == QLatin1String("large"))
        factor = 1.25;
    else if (fieldStyle->sizeScale == QLatin1String("xlarge"))
        factor = 1.5;
    else if (fieldStyle->sizeScale == QLatin1String("huge"))
        factor = 2.0;
    CardTextStyle out = textStyle;
    out.fontSize = base * factor;
    if (const auto color = fieldStyle->color()) out.color = color;
    const QString weight = fieldStyle->weight.value_or(QString());
    if (weight == QLatin1String("normal"))
        out.fontWeight = 400;
    else if (weight == QLatin1String("medium"))
        out.fontWeight = 500;
    else if (weight == QLatin1String("semibold"))
        out.fontWeight = 600;
    else if (weight == QLatin1String("bold"))
        out.fontWeight = 700;
    return out;
}

}  // namespace hm
