#pragma once

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <QString>

// Conversions between Qt and ICU texts. Both are UTF-16, so no transcoding happens. Only the formatters'
// sources include this header; ICU headers stay out of the widely included ones.
namespace hm::icu_text {

inline icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

inline QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

inline icu::Locale locale(const QString& tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(tag.toStdString(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getRoot();
}

}  // namespace hm::icu_text
