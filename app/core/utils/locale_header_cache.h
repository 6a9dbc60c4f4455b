#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace hm {

// The user's locale for the "Accept-Language" header in the form language-country ("pt-BR"), kept current by
// the locale state.
class LocaleHeaderCache {
public:
    // "pt_BR" is kept as "pt-BR"; a language alone stays as it is.
    static void setLocale(const QString& locale);
    static const std::optional<QString>& localeHeader();
    // The header value, or else the locale saved in the preferences ("app_locale"), kept once found. Nothing
    // saved gives none and keeps nothing, so a later call looks again.
    static QCoro::Task<std::optional<QString>> getLocale();
    static QString normalize(const QString& text);
    static void resetForTesting();

private:
    static std::optional<QString>& value();
};

}  // namespace hm
