#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/quotes/quote_pdf_settings.h"

namespace hm {

// The kind of document a template is for; never read from JSON, it selects which templates are listed.
enum class DocumentTemplateType { quote, invoice };

template <>
struct EnumTraits<DocumentTemplateType> {
    static constexpr std::string_view typeName = "DocumentTemplateType";
    static constexpr std::array entries{
        EnumEntry<DocumentTemplateType>{DocumentTemplateType::quote, "quote", "quote"},
        EnumEntry<DocumentTemplateType>{DocumentTemplateType::invoice, "invoice", "invoice"},
    };
};

// The backend's "doc_type" of a kind of template.
inline QString documentTemplateDocType(DocumentTemplateType type) {
    return enumJsonText(type);
}

// A named, saved set of PDF settings for one kind of document.
struct DocumentTemplate {
    QString id;
    QString docType;
    QString name;
    bool isDefault = false;
    qint64 sortOrder = 0;
    QuotePdfSettings settings;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static DocumentTemplate fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DocumentTemplate&) const = default;
};

}  // namespace hm
