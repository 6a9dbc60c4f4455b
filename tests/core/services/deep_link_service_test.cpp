#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "core/services/deep_link_service.h"
#include "core/services/single_instance_link_server.h"
#include "service_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

// The router's legacy rule for detail links, as the router applies it.
QString legacyQuoteDetail(const QString& location) {
    if (location.startsWith(u"/quotes/") && location.mid(8).toLongLong() > 0)
        return QStringLiteral("/quotes/detail/") + location.mid(8);
    return location;
}

class DeepLinkServiceTest : public ::testing::Test {
protected:
    DeepLinkService::Router router{[this] { return current; }, [this](const QString& to) { visited << to; }};
    LinkSource source;
    DeepLinkService service{router, &source, legacyQuoteDetail};
    QString current = QStringLiteral("/today");
    QStringList visited;
};

TEST_F(DeepLinkServiceTest, LinksBecomeNormalisedLocations) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"hollowmere://gcal-callback?status=connected", "/gcal-callback?status=connected"},
        {"hollowmere://projects/detail/42/", "/projects/detail/42"},
        {"hollowmere:///", "/"},
        {"hollowmere://clients//list", "/clients/list"},
        {"https://app.example.com", "/"},
        {"https://app.example.com/quotes/17", "/quotes/detail/17"},
        {"https://app.example.com/quotes/draft", "/quotes/draft"},
        {"hollowmere://clients?tab=all", "/clients?tab=all"},
    };
    for (const auto& [link, location] : cases) EXPECT_EQ(service.locationFor(QUrl(link)), location) << link;
}

TEST_F(DeepLinkServiceTest, CredentialsInALinkNeverReachTheApp) {
    test::ConsoleLines console;
    service.handleDeepLink(
        QUrl("hollowmere://gcal-callback?status=ok&token=abc123&access_token=x&code=42&Password=p"));
    EXPECT_EQ(visited, QStringList{"/gcal-callback?status=ok"});
    EXPECT_FALSE(console.contains("abc123"));
}

TEST_F(DeepLinkServiceTest, OnlyAllowedTargetsAreOpened) {
    service.handleDeepLink(QUrl("hollowmere://backoffice/users"));
    service.handleDeepLink(QUrl("hollowmere://settings/"));
    EXPECT_EQ(visited, QStringList{"/settings"});
}

TEST_F(DeepLinkServiceTest, CloudImportReportsACountAndDoesNotNavigate) {
    QSignalSpy spy(&CloudFilesImportedEvents::instance(), &CloudFilesImportedEvents::cloudFilesImported);
    service.handleDeepLink(QUrl("hollowmere://cloud-files?cloud_files_imported=3"));
    service.handleDeepLink(QUrl("hollowmere://cloud-files?cloud_files_imported=many"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_TRUE(visited.isEmpty());
}

TEST_F(DeepLinkServiceTest, TheShownLocationIsNotOpenedAgainAndDisposeStopsListening) {
    current = QStringLiteral("/clients?tab=all");
    service.initialize();
    emit source.linkReceived(QUrl("hollowmere://clients?tab=all"));
    emit source.linkReceived(QUrl("hollowmere://clients?tab=mine"));
    service.dispose();
    emit source.linkReceived(QUrl("hollowmere://quotes"));
    EXPECT_EQ(visited, QStringList{"/clients?tab=mine"});
}

TEST(SingleInstanceLinkServerTest, ASecondStartHandsItsLinkToTheFirst) {
    const QString name = QStringLiteral("hm-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstanceLinkServer first(name);
    ASSERT_TRUE(first.listen());
    QSignalSpy links(&first, &LinkSource::linkReceived);

    SingleInstanceLinkServer second(name);
    EXPECT_FALSE(second.listen());  // the first one answers
    EXPECT_TRUE(SingleInstanceLinkServer::sendToRunningInstance(
        {QStringLiteral("--verbose"), QStringLiteral("hollowmere://quotes/9")}, name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.count() >= 1; }, 3000));
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl("hollowmere://quotes/9"));
    QTest::qWait(50);
    EXPECT_EQ(links.count(), 1);  // the other argument is not a link
}

TEST(SingleInstanceLinkServerTest, StartArgumentsAreOfferedLikeLaterLinks) {
    SingleInstanceLinkServer server(QStringLiteral("unused"));
    QSignalSpy links(&server, &LinkSource::linkReceived);
    server.offerArguments({QStringLiteral("/usr/bin/x"), QStringLiteral("HOLLOWMERE://today"),
                           QStringLiteral("https://evil.example")});
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl("hollowmere://today"));
}

}  // namespace
}  // namespace hm
