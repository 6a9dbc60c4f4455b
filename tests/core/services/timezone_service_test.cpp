#include <gtest/gtest.h>

#include "core/services/timezone_service.h"
#include "service_test_helpers.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(TimezoneServiceTest, CompanyZoneGivesWayToTheUserZoneOnlyWhenEmptyOrPlainUtc) {
    struct Case {
        std::optional<QString> company, user;
        QString expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "UTC"},
        {"utc", "America/Sao_Paulo", "America/Sao_Paulo"},
        {"  America/New_York  ", "Europe/Lisbon", "America/New_York"},
        {"UTC", "", "UTC"},
        {"", " Europe/Lisbon ", "Europe/Lisbon"},
        {"Utc", std::nullopt, "Utc"},  // no user zone: the company's own spelling stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimezoneService::resolveCompanyTimezone(c.company, c.user), c.expected)
            << c.company.value_or("<none>").toStdString() << " / " << c.user.value_or("<none>").toStdString();
}

TEST(TimezoneServiceTest, UnknownZoneFallsBackToUtcWithOneLogLine) {
    test::FakeClock clock(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC));
    test::ConsoleLines console;
    const QDateTime now = TimezoneService::nowIn(QStringLiteral("America/Sao_Paolo"));
    EXPECT_EQ(now.offsetFromUtc(), 0);
    EXPECT_EQ(now.toUTC(), clock.now().toUTC());
    EXPECT_EQ(console.lines,
              QStringList{"[TimezoneService] Unknown timezone \"America/Sao_Paolo\", using local"});

    const QDateTime saoPaulo = TimezoneService::nowIn(QStringLiteral("America/Sao_Paulo"));
    EXPECT_EQ(saoPaulo.offsetFromUtc(), -3 * 3600);
    EXPECT_EQ(saoPaulo.time(), QTime(9, 0));
}

TEST(TimezoneServiceTest, UtcAndLocalValuesOfOneInstantConvertAlike) {
    const DateTime utc = *DateTime::utc(2024, 1, 15, 18, 30);
    const QDateTime a = TimezoneService::convertToTimezone(utc, QStringLiteral("Europe/Lisbon"));
    const QDateTime b = TimezoneService::convertToTimezone(utc.toLocal(), QStringLiteral("Europe/Lisbon"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.time(), QTime(18, 30));
}

TEST(TimezoneServiceTest, FailedLoadIsForgottenAndTriedAgain) {
    TimezoneService::resetForTesting();
    int attempts = 0;
    TimezoneService::setLoaderForTesting([&] {
        if (++attempts == 1) throw std::runtime_error("disk error");
    });
    test::ConsoleLines console;
    EXPECT_EQ(test::runVoidTask(TimezoneService::initialize()), std::nullopt);
    EXPECT_FALSE(TimezoneService::isLoaded());
    EXPECT_TRUE(console.contains("[TimezoneService] timezone data failed to load: disk error"));
    test::runVoidTask(TimezoneService::initialize());
    test::runVoidTask(TimezoneService::initialize());
    EXPECT_TRUE(TimezoneService::isLoaded());
    EXPECT_EQ(attempts, 2);
    TimezoneService::resetForTesting();
}

}  // namespace
}  // namespace hm
