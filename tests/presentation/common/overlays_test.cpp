#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/storage/preferences.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/common/overlays/intro_splash.h"
#include "presentation/common/overlays/loading_overlay.h"
#include "presentation/common/overlays/maintenance_overlay.h"
#include "support/qt_print.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(IntroSplash, ReducedMotionShowsTheApplicationDirectly) {
    ReducedMotion::setOverride(1);
    IntroSplash splash(new QLabel(QStringLiteral("App")));
    splash.show();
    EXPECT_TRUE(splash.isRemoved());
    EXPECT_FALSE(splash.isCovering());
    ReducedMotion::setOverride(-1);
}

TEST(IntroSplash, AMissingVideoFadesTheCoverOutAtOnce) {
    ReducedMotion::setOverride(0);
    IntroSplash::setVideoPathForTesting(QStringLiteral("/nonexistent/intro.mp4"));
    IntroSplash splash(new QLabel(QStringLiteral("App")));
    splash.resize(400, 300);
    splash.show();
    EXPECT_TRUE(splash.isCovering());
    EXPECT_TRUE(test::waitUntil([&] { return splash.isFading(); }, 500));
    EXPECT_TRUE(test::waitUntil([&] { return splash.isRemoved(); }, 2000));
    EXPECT_FALSE(splash.cover()->isVisible());
    IntroSplash::setVideoPathForTesting({});
    ReducedMotion::setOverride(-1);
}

TEST(MaintenanceOverlay, OffersRetryAfterThirtySecondsOfMaintenance) {
    const QDateTime now = QDateTime::fromString(QStringLiteral("2024-03-15T09:30:00Z"), Qt::ISODate);
    MaintenanceOverlay late(now.addSecs(-40), now);
    EXPECT_TRUE(late.retryOffered());
    int tried = 0;
    late.onTryAgain = [&] { ++tried; };
    late.show();
    ASSERT_TRUE(test::clickText(&late, QStringLiteral("Try again")));
    EXPECT_EQ(tried, 1);
    MaintenanceOverlay fresh(now, now);
    EXPECT_FALSE(fresh.retryOffered());
    EXPECT_FALSE(test::findByText(&fresh, QStringLiteral("Try again")));
}

TEST(ImpersonationBanner, NamesTheUserAsPlainTextAndCallsBack) {
    ImpersonationBanner banner(QStringLiteral("<i>Rui</i>"));
    banner.show();
    auto* text = test::findByName<QLabel>(&banner, QStringLiteral("ImpersonationText"));
    EXPECT_EQ(text->text(), QStringLiteral("Viewing as <i>Rui</i>"));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(ImpersonationBanner::viewingAsText(QString()), QStringLiteral("Viewing as "));
    int stopped = 0;
    banner.onStop = [&] { ++stopped; };
    ASSERT_TRUE(test::clickText(&banner, QStringLiteral("Stop")));
    EXPECT_EQ(stopped, 1);
}

TEST(LoadingOverlay, AppearsOnlyForSlowWorkAndNeverOutlivesItsTimeOut) {
    QWidget window;
    window.show();
    auto overlay = [&] { return window.findChild<QDialog*>(QStringLiteral("LoadingOverlay")); };
    auto quick = showLoadingOverlay(&window);
    QTest::qWait(100);
    quick();
    QTest::qWait(400);
    EXPECT_FALSE(overlay());
    auto forgotten = showLoadingOverlay(&window, QString(), 700);
    EXPECT_TRUE(test::waitUntil([&] { return overlay() != nullptr; }, 600));
    EXPECT_TRUE(test::waitUntil([&] { return overlay() == nullptr; }, 1500));
    forgotten();
}

TEST(InfoBanner, ADismissedBannerStaysAwayAfterARestart) {
    test::TempAppSupport support;
    Preferences::resetForTesting();
    {
        QWidget window;
        auto* banner = new InfoBanner({.message = QStringLiteral("Only your events"),
                                       .type = InfoBannerType::neutral,
                                       .dismissalKey = QStringLiteral("calendar_assigned_only")},
                                      &window);
        window.show();
        EXPECT_FALSE(banner->isVisible());
        ASSERT_TRUE(test::waitUntil([&] { return banner->isVisible(); }));
        ASSERT_TRUE(test::click(test::findByName(banner, QStringLiteral("InfoBannerClose"))));
        EXPECT_FALSE(banner->isVisible());
    }
    Preferences::resetForTesting();
    QWidget window;
    auto* again = new InfoBanner({.message = QStringLiteral("Only your events"),
                                  .dismissalKey = QStringLiteral("calendar_assigned_only")},
                                 &window);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return again->isLoaded(); }));
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(InfoBanner::accentFor(InfoBannerType::warning).rgba(), 0xFFFF9800u);
    EXPECT_EQ(InfoBanner::iconColorFor(InfoBannerType::warning).rgba(), 0xFFF57C00u);
    Preferences::resetForTesting();
}

}  // namespace
}  // namespace hm
