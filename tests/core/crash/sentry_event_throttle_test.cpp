#include <gtest/gtest.h>

#include "core/crash/sentry_event_throttle.h"

namespace hm {
namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 0));

TEST(SentryThrottleSignature, FoldsIdsNumbersAndSpaces) {
    struct Case {
        const char* text;
        const char* signature;
    };
    const Case cases[] = {
        {"Quote #a1b2c3d4 not found", "quote # not found"},
        {"Quote #ffff  not\tfound", "quote # not found"},
        {"Quote #abc not found", "quote #abc not found"},  // fewer than four hex digits stay
        {"Timeout after 30000 ms on job 42", "timeout after # ms on job #"},
        {"  Mixed CASE\n\ntext  ", "mixed case text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sentryThrottleSignature(QString::fromUtf8(c.text)), QString::fromUtf8(c.signature)) << c.text;
    }
    EXPECT_EQ(sentryThrottleSignature("Job 17 failed #00ff12"), sentryThrottleSignature("Job 9 failed #abcdef"));
}

TEST(SentryThrottleSignature, CutsAt200CharactersAfterNormalising) {
    const QString base = QString(200, QLatin1Char('a'));
    EXPECT_EQ(sentryThrottleSignature(base + "one"), sentryThrottleSignature(base + "two"));
    EXPECT_EQ(sentryThrottleSignature(base + "tail").size(), 200);
}

TEST(SentryEventThrottle, OncePerSignaturePerHour) {
    SentryEventThrottle throttle;
    const QString signature = sentryThrottleSignature("Job 1 failed");
    EXPECT_TRUE(throttle.shouldSend(signature, kStart));
    EXPECT_FALSE(throttle.shouldSend(sentryThrottleSignature("Job 2 failed"), kStart.addSecs(60)));
    EXPECT_FALSE(throttle.shouldSend(signature, kStart.addSecs(59 * 60)));
    EXPECT_TRUE(throttle.shouldSend(signature, kStart.addSecs(60 * 60)));
    EXPECT_FALSE(throttle.shouldSend(signature, kStart.addSecs(61 * 60)));
}

TEST(SentryEventThrottle, EvictsTheOldestWindowWhenFull) {
    SentryEventThrottle throttle;
    for (int i = 0; i < SentryEventThrottle::kMaxSignatures; ++i) {
        ASSERT_TRUE(throttle.shouldSend(QStringLiteral("sig %1").arg(QChar('a' + i % 26)) + QString::number(i / 26),
                                        kStart.addSecs(i)));
    }
    EXPECT_EQ(throttle.trackedSignatures(), 200);
    EXPECT_TRUE(throttle.shouldSend(QStringLiteral("new one"), kStart.addSecs(500)));
    EXPECT_EQ(throttle.trackedSignatures(), 200);
    EXPECT_FALSE(throttle.tracks(QStringLiteral("sig a0")));
    EXPECT_TRUE(throttle.tracks(QStringLiteral("sig b0")));
    EXPECT_TRUE(throttle.tracks(QStringLiteral("new one")));
}

TEST(SentryEventThrottle, EqualStartsEvictTheFirstInserted) {
    SentryEventThrottle throttle;
    for (int i = 0; i < SentryEventThrottle::kMaxSignatures; ++i) {
        throttle.shouldSend(QStringLiteral("s") + QString(i + 1, QLatin1Char('x')), kStart);
    }
    throttle.shouldSend(QStringLiteral("late"), kStart.addSecs(1));
    EXPECT_FALSE(throttle.tracks(QStringLiteral("sx")));
    EXPECT_TRUE(throttle.tracks(QStringLiteral("sxx")));
}

}  // namespace
}  // namespace hm
