#include "presentation/shared/state/locale_state.h"

#include <QTimer>

#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/date_format_context.h"
#include "core/utils/locale_detector.h"
#include "core/utils/locale_header_cache.h"
#include "presentation/shared/state/preference_write.h"

namespace hm {
namespace {

QString storedForm(const LocaleId& locale) {
    return locale.countryCode.isEmpty() ? locale.languageCode
                                        : locale.languageCode + QLatin1Char('_') + locale.countryCode;
}

}  // namespace

const state::NotifierProvider<LocaleNotifier> localeProvider(state::ProviderOptions{
    QStringLiteral("localeProvider"), false});

LocaleId LocaleNotifier::parse(const QString& text) {
    QString normalized = text;
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = normalized.split(QLatin1Char('_'));
    if (parts.size() == 2) return LocaleId{parts[0], parts[1]};
    return LocaleId{parts.value(0), QString()};
}

LocaleState LocaleNotifier::build(state::Ref& ref) {
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    QTimer::singleShot(0, [this, alive] {
        if (*alive) load();
    });
    return LocaleState{};
}

void LocaleNotifier::load() {
    QString header;
    try {
        auto prefs = Preferences::instance();
        const QVariant stored = prefs->value(QString::fromLatin1(kKey));
        if (stored.isValid() && !stored.toString().isEmpty()) {
            setState(LocaleState{parse(stored.toString())});
            header = stored.toString();
        } else {
            if (auto forced = localeFromLinkParam(LocaleDetector::startLinkLanguage()))
                setState(LocaleState{*forced});
            header = storedForm(state().locale);
        }
    } catch (const StoreError&) {
        // An unreadable store keeps English and leaves the header unset.
        return;
    }
    LocaleHeaderCache::setLocale(header);
}

QCoro::Task<> LocaleNotifier::setLocale(LocaleId locale) {
    locale.languageCode = locale.languageCode.toLower();
    locale.countryCode = locale.countryCode.toUpper();
    const QString text = storedForm(locale);
    writePreference(QString::fromLatin1(kKey), text);
    // The old language's formatters would only take up room now.
    date_text::clearFormatterCache();
    CurrencyFormatter::clearFormatterCache();
    setState(LocaleState{locale});
    LocaleHeaderCache::setLocale(text);
    co_return;
}

QCoro::Task<> LocaleNotifier::syncFromDatabase(QString text) {
    co_await setLocale(parse(text));
}

}  // namespace hm
