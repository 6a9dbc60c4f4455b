#include "core/utils/validators.h"

#include <QRegularExpression>

namespace hm {

Validators::Validator Validators::email(const CoreTexts& texts, bool required) {
    // \w spelled out: the pattern is meant to be ASCII only, while PCRE's \w would also take accented
    // letters.
    static const QRegularExpression emailPattern(
        QStringLiteral("\\A[A-Za-z0-9_.+'-]+@([A-Za-z0-9_-]+\\.)+[A-Za-z]{2,}\\z"));
    const QString invalid = texts.pleaseEnterValidEmail();
    const QString missing = texts.pleaseEnterEmail();
    return [invalid, missing, required](const std::optional<QString>& text) -> std::optional<QString> {
        if (text && !text->isEmpty()) {
            if (emailPattern.match(*text).hasMatch()) return std::nullopt;
            return invalid;
        }
        if (required) return missing;
        return std::nullopt;
    };
}

}  // namespace hm
