#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <stdexcept>

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/feature_text_picker.h"
#include "l10n/text_table.h"

namespace hm {
namespace {

struct LanguageCase {
    const char* tag;
    const char* expected;  // the text of `cancel`
};

TEST(AppLocalizationsLanguage, OnlyTheExactLanguageCodeCounts) {
    const LanguageCase cases[] = {
        {"pt-BR", "Cancelar"}, {"pt-PT", "Cancelar"}, {"pt", "Cancelar"},  {"es-ES", "Cancelar"},
        {"es-MX", "Cancelar"}, {"en-US", "Cancel"},   {"en-GB", "Cancel"}, {"fr-FR", "Cancel"},
        {"it-IT", "Cancel"},   {"PT", "Cancel"},      {"ES-es", "Cancel"}, {"", "Cancel"},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(AppLocalizations::forLanguageTag(QString::fromUtf8(c.tag)).cancel(),
                  QString::fromUtf8(c.expected))
            << c.tag;
    }
    // "Salvar" and "Guardar" tell Portuguese and Spanish apart where "Cancelar" cannot.
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("pt-PT")).save(), QStringLiteral("Salvar"));
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("es-MX")).save(), QStringLiteral("Guardar"));
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("PT")).save(), QStringLiteral("Save"));
}

TEST(AppLocalizationsLanguage, LanguageFlags) {
    const auto pt = AppLocalizations::forLanguageTag(QStringLiteral("pt_BR"));
    const auto es = AppLocalizations::forLanguageTag(QStringLiteral("es"));
    const auto en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const auto de = AppLocalizations::forLanguageTag(QStringLiteral("de-DE"));
    EXPECT_TRUE(pt.isPortuguese());
    EXPECT_FALSE(pt.isSpanish());
    EXPECT_TRUE(es.isSpanish());
    EXPECT_TRUE(pt.isPortugueseOrSpanish());
    EXPECT_TRUE(es.isPortugueseOrSpanish());
    EXPECT_FALSE(en.isPortugueseOrSpanish());
    EXPECT_FALSE(de.isPortugueseOrSpanish());
}

TEST(AppLocalizationsLanguage, LocaleIdKeepsCodesAsWritten) {
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("pt_BR")),
              (LocaleId{QStringLiteral("pt"), QStringLiteral("BR")}));
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("es-419")),
              (LocaleId{QStringLiteral("es"), QStringLiteral("419")}));
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("zh-Hant-TW")),
              (LocaleId{QStringLiteral("zh"), QStringLiteral("TW")}));
    // Retired codes read as their current ones, and never turn into a supported language.
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("iw-IL")).languageCode, QStringLiteral("he"));
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("in")).languageCode, QStringLiteral("id"));
    EXPECT_EQ(LocaleId::fromTag(QStringLiteral("PT")).languageCode, QStringLiteral("PT"));
}

TEST(AppLocalizationsLanguage, FromQLocale) {
    EXPECT_TRUE(AppLocalizations::forLocale(QLocale(QLocale::Portuguese, QLocale::Portugal)).isPortuguese());
    EXPECT_TRUE(AppLocalizations::forLocale(QLocale(QLocale::Spanish, QLocale::Mexico)).isSpanish());
    EXPECT_FALSE(
        AppLocalizations::forLocale(QLocale(QLocale::Italian, QLocale::Italy)).isPortugueseOrSpanish());
    EXPECT_EQ(LocaleId::fromLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)).name(),
              QStringLiteral("pt_BR"));
}

TEST(AppLocalizationsDelegate, SupportsEnglishPortugueseAndSpanishOnly) {
    const AppLocalizationsDelegate delegate;
    const QList<LocaleId> supported = AppLocalizationsDelegate::supportedLocales();
    ASSERT_EQ(supported.size(), 3);
    EXPECT_EQ(supported.at(0).name(), QStringLiteral("en_US"));
    EXPECT_EQ(supported.at(1).name(), QStringLiteral("pt_BR"));
    EXPECT_EQ(supported.at(2).name(), QStringLiteral("es_ES"));
    EXPECT_TRUE(delegate.isSupported(LocaleId::fromTag(QStringLiteral("pt-PT"))));
    EXPECT_TRUE(delegate.isSupported(LocaleId::fromTag(QStringLiteral("es-MX"))));
    EXPECT_FALSE(delegate.isSupported(LocaleId::fromTag(QStringLiteral("fr-FR"))));
    EXPECT_FALSE(delegate.isSupported(LocaleId::fromTag(QStringLiteral("it-IT"))));
    EXPECT_FALSE(delegate.isSupported(LocaleId::fromTag(QStringLiteral("PT"))));
    EXPECT_FALSE(delegate.shouldReload(AppLocalizationsDelegate{}));
    // An unsupported locale still loads, with the English texts.
    EXPECT_EQ(delegate.load(LocaleId::fromTag(QStringLiteral("fr-FR"))).save(), QStringLiteral("Save"));
    EXPECT_EQ(delegate.load(LocaleId::fromTag(QStringLiteral("es-ES"))).save(), QStringLiteral("Guardar"));
}

TEST(AppLocalizationsCurrent, NothingBeforeALocaleIsInstalled) {
    AppLocalizations::clearCurrent();
    EXPECT_EQ(AppLocalizations::current(), nullptr);
    EXPECT_THROW(AppLocalizations::of(), std::logic_error);

    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt-BR")));
    ASSERT_NE(AppLocalizations::current(), nullptr);
    EXPECT_EQ(AppLocalizations::of().save(), QStringLiteral("Salvar"));

    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("es-ES")));
    EXPECT_EQ(AppLocalizations::current()->save(), QStringLiteral("Guardar"));
    AppLocalizations::clearCurrent();
    EXPECT_EQ(AppLocalizations::current(), nullptr);
}

TEST(AppLocalizationsFormatting, ShortDateOrderFollowsTheLanguage) {
    const QDate fifthOfMarch(2026, 3, 5);
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("en")).formatShortDate(fifthOfMarch),
              QStringLiteral("03/05/2026"));
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("pt")).formatShortDate(fifthOfMarch),
              QStringLiteral("05/03/2026"));
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("es")).formatShortDate(fifthOfMarch),
              QStringLiteral("05/03/2026"));
    EXPECT_EQ(AppLocalizations::forLanguageTag(QStringLiteral("fr")).formatShortDate(QDate(2026, 12, 31)),
              QStringLiteral("12/31/2026"));
}

TEST(FillArguments, PlacesArgumentsByNumberInOnePass) {
    using l10n::fillArguments;
    EXPECT_EQ(fillArguments(u"{2} then {1}", {QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("b then a"));
    // An argument that looks like a marker is not expanded again.
    EXPECT_EQ(fillArguments(u"{1}/{2}", {QStringLiteral("{2}"), QStringLiteral("x")}),
              QStringLiteral("{2}/x"));
    // Markers without an argument, and other braces, stay as written.
    EXPECT_EQ(fillArguments(u"{3} {x} {} {1", {QStringLiteral("a")}), QStringLiteral("{3} {x} {} {1"));
    EXPECT_EQ(fillArguments(u"{1}", {QString()}), QString());
}

TEST(FeatureTextPicker, TheTwoArgumentOrders) {
    const auto pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const auto es = AppLocalizations::forLanguageTag(QStringLiteral("es-ES"));
    const auto en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const auto fr = AppLocalizations::forLanguageTag(QStringLiteral("fr-FR"));
    const QString first = QStringLiteral("first"), second = QStringLiteral("second"),
                  third = QStringLiteral("third");

    EXPECT_EQ(l10n::pickEnEsPt(pt, first, second, third), third);
    EXPECT_EQ(l10n::pickEnEsPt(es, first, second, third), second);
    EXPECT_EQ(l10n::pickEnEsPt(en, first, second, third), first);
    EXPECT_EQ(l10n::pickEnEsPt(fr, first, second, third), first);

    EXPECT_EQ(l10n::pickEnPtEs(pt, first, second, third), second);
    EXPECT_EQ(l10n::pickEnPtEs(es, first, second, third), third);
    EXPECT_EQ(l10n::pickEnPtEs(en, first, second, third), first);
    EXPECT_EQ(l10n::pickEnPtEs(fr, first, second, third), first);
}

TEST(FeatureTextPicker, KeyedPickReturnsUnknownKeysUnchanged) {
    static constexpr l10n::KeyedText table[] = {
        {"weekly", "Weekly", "Semanal", "Semanal"},
        {"monthly", "Monthly", "Mensal", "Mensual"},
    };
    for (const char* tag : {"pt", "es", "en", "fr"}) {
        const auto l10n = AppLocalizations::forLanguageTag(QString::fromUtf8(tag));
        EXPECT_EQ(l10n::pickKeyed(l10n, QStringLiteral("biweekly"), table), QStringLiteral("biweekly"))
            << tag;
    }
    EXPECT_EQ(l10n::pickKeyed(AppLocalizations::forLanguageTag(QStringLiteral("pt")),
                              QStringLiteral("monthly"), table),
              QStringLiteral("Mensal"));
    EXPECT_EQ(l10n::pickKeyed(AppLocalizations::forLanguageTag(QStringLiteral("es")),
                              QStringLiteral("monthly"), table),
              QStringLiteral("Mensual"));
    EXPECT_EQ(l10n::pickKeyed(AppLocalizations::forLanguageTag(QStringLiteral("it")),
                              QStringLiteral("monthly"), table),
              QStringLiteral("Monthly"));
}

}  // namespace
}  // namespace hm
