#include "l10n/app_localizations.h"

#include <QDate>

#include <memory>
#include <stdexcept>

namespace hm {

namespace {

AppLocalizations::Language languageOf(const LocaleId& locale) {
    // Exact and case-sensitive: "PT" is not Portuguese.
    if (locale.languageCode == QLatin1String("pt")) return AppLocalizations::Language::Portuguese;
    if (locale.languageCode == QLatin1String("es")) return AppLocalizations::Language::Spanish;
    return AppLocalizations::Language::English;
}

std::unique_ptr<AppLocalizations>& installed() {
    static std::unique_ptr<AppLocalizations> instance;
    return instance;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

AppLocalizations::AppLocalizations(LocaleId locale)
    : locale_(std::move(locale)), language_(languageOf(locale_)) {}

const AppLocalizations& AppLocalizations::of() {
    if (const AppLocalizations* l10n = current()) return *l10n;
    throw std::logic_error("AppLocalizations::of() called before a locale was installed");
}

const AppLocalizations* AppLocalizations::current() {
    return installed().get();
}

void AppLocalizations::setCurrentLocale(const LocaleId& locale) {
    installed() = std::make_unique<AppLocalizations>(locale);
}

void AppLocalizations::clearCurrent() {
    installed().reset();
}

AppLocalizations AppLocalizations::forLocale(const QLocale& locale) {
    return AppLocalizations(LocaleId::fromLocale(locale));
}

AppLocalizations AppLocalizations::forLanguageTag(const QString& tag) {
    return AppLocalizations(LocaleId::fromTag(tag));
}

QString AppLocalizations::formatShortDate(const QDate& date) const {
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    const QString year = QString::number(date.year());
    if (isPortugueseOrSpanish()) return day + QLatin1Char('/') + month + QLatin1Char('/') + year;
    return month + QLatin1Char('/') + day + QLatin1Char('/') + year;
}

}  // namespace hm
