#include "data/models/quotes/pdf_element_style.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

PdfElementStyle PdfElementStyle::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("font_family"),  r.optReal("font_size"), r.optText("font_color"),
            r.optFlag("is_bold"),      r.optFlag("is_italic"), r.flag("visible", true),
            r.optText("text_override")};
}

Json PdfElementStyle::toJson() const {
    return JsonWriter()
        .put("font_family", fontFamily)
        .put("font_size", fontSize)
        .put("font_color", fontColor)
        .put("is_bold", isBold)
        .put("is_italic", isItalic)
        .put("visible", visible)
        .put("text_override", textOverride)
        .take();
}

}  // namespace hm
