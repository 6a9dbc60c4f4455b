#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/utils/locale_detector.h"

namespace hm {
namespace {

class LocaleDetectorTest : public ::testing::Test {
protected:
    void TearDown() override { LocaleDetector::resetForTesting(); }

    // A device with the given locale and offset whose platform cannot name its time zone.
    void play(const char* language, const char* country, int offsetMinutes, const char* lang = "") {
        LocaleDetector::Device device;
        const LocaleId locale{QString::fromLatin1(language), QString::fromLatin1(country)};
        device.locale = [locale] { return locale; };
        device.utcOffsetSeconds = [offsetMinutes] { return offsetMinutes * 60; };
        device.timeZoneId = []() -> QString { throw std::runtime_error("no zone service"); };
        const QString startLang = QString::fromLatin1(lang);
        device.startLinkLanguage = [startLang] { return startLang; };
        LocaleDetector::setDeviceForTesting(device);
    }
};

TEST_F(LocaleDetectorTest, EstimatesTheZoneFromCountryLanguageAndOffset) {
    const struct {
        const char* language;
        const char* country;
        int offsetMinutes;
        const char* expected;
    } cases[] = {
        {"en", "", -4 * 60, "America/New_York"},
        {"en", "", 60, "Europe/London"},
        {"en", "", 10 * 60, "Australia/Sydney"},
        {"en", "", 5 * 60 + 30, "America/New_York"},
        {"en", "US", -5 * 60, "America/New_York"},
        {"en", "US", -6 * 60, "America/Chicago"},
        {"en", "US", -7 * 60, "America/Denver"},
        {"en", "US", -8 * 60, "America/Los_Angeles"},
        {"en", "US", 0, "America/New_York"},
        {"en", "CA", -6 * 60, "America/Edmonton"},
        {"en", "CA", -8 * 60, "America/Vancouver"},
        {"en", "AU", 9 * 60 + 30, "Australia/Brisbane"},
        {"en", "AU", 8 * 60, "Australia/Perth"},
        {"pt", "BR", -3 * 60 - 30, "America/Sao_Paulo"},
        {"pt", "BR", -5 * 60, "America/Rio_Branco"},
        {"pt", "PT", 0, "Europe/Lisbon"},
        {"pt", "", 0, "America/Sao_Paulo"},
        {"es", "MX", -8 * 60, "America/Tijuana"},
        {"ru", "RU", 7 * 60, "Asia/Novosibirsk"},
        {"de", "AT", 60, "Europe/Berlin"},
        {"nl", "NL", 60, "UTC"},
    };
    for (const auto& c : cases) {
        play(c.language, c.country, c.offsetMinutes);
        EXPECT_EQ(LocaleDetector::detectTimezoneIdentifier(), QString::fromLatin1(c.expected))
            << c.language << "-" << c.country << " " << c.offsetMinutes;
    }
}

TEST_F(LocaleDetectorTest, LocaleCodeAndUnitSystem) {
    const struct {
        const char* language;
        const char* country;
        const char* lang;
        const char* code;
        const char* unit;
    } cases[] = {
        {"fr", "CA", "", "fr-CA", "metric"},     {"fr", "", "", "en-US", "metric"},
        {"pt", "", "", "pt-BR", "metric"},       {"es", "", "", "es-ES", "metric"},
        {"en", "", "", "en-US", "imperial"},     {"en", "GB", "", "en-GB", "metric"},
        {"my", "MM", "", "my-MM", "imperial"},   {"en", "US", "PT", "pt-BR", "imperial"},
        {"en", "US", "it", "en-US", "imperial"},
    };
    for (const auto& c : cases) {
        play(c.language, c.country, 0, c.lang);
        EXPECT_EQ(LocaleDetector::detectLocaleCode(), QString::fromLatin1(c.code)) << c.language << c.country;
        EXPECT_EQ(LocaleDetector::detectMeasurementUnit(), QString::fromLatin1(c.unit))
            << c.language << c.country;
    }
    EXPECT_EQ(localeFromLinkParam(QStringLiteral("PT")),
              (LocaleId{QStringLiteral("pt"), QStringLiteral("BR")}));
    EXPECT_EQ(localeFromLinkParam(QStringLiteral("it")), std::nullopt);
    EXPECT_EQ(localeFromLinkParam(std::nullopt), std::nullopt);
}

TEST_F(LocaleDetectorTest, PlatformZoneIsCachedOnlyWhenDetected) {
    QStringList lines;
    const auto previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    play("pt", "BR", -3 * 60);
    EXPECT_EQ(QCoro::waitFor(LocaleDetector::detectTimezoneIdentifierAsync()),
              QStringLiteral("America/Sao_Paulo"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("⚠️ Failed to detect timezone async: no zone service")});

    // Once the platform has answered, both detections keep its answer even when the device changes.
    auto device = LocaleDetector::Device{};
    device.locale = [] { return LocaleId{QStringLiteral("en"), QStringLiteral("US")}; };
    device.utcOffsetSeconds = [] { return 0; };
    device.timeZoneId = [] { return QStringLiteral("America/Recife"); };
    device.startLinkLanguage = [] { return QString(); };
    LocaleDetector::setDeviceForTesting(device);
    EXPECT_EQ(QCoro::waitFor(LocaleDetector::detectTimezoneIdentifierAsync()),
              QStringLiteral("America/Recife"));
    play("ja", "JP", 9 * 60);
    EXPECT_EQ(LocaleDetector::detectTimezoneIdentifier(), QStringLiteral("America/Recife"));

    const auto settings = QCoro::waitFor(LocaleDetector::detectAllSettingsAsync());
    const std::vector<std::pair<QString, QString>> expected{{"locale", "ja-JP"},
                                                            {"timezone", "America/Recife"},
                                                            {"currency", "USD"},
                                                            {"measurement_unit", "metric"}};
    EXPECT_EQ(settings, expected);
    // Handing out the cached zone leaves it cached.
    EXPECT_EQ(QCoro::waitFor(LocaleDetector::detectTimezoneIdentifierAsync()),
              QStringLiteral("America/Recife"));
    DebugConsole::setSink(previous);
}

}  // namespace
}  // namespace hm
