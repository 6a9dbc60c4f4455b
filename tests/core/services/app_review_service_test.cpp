#include <gtest/gtest.h>

#include <QTest>

#include "core/services/app_review_service.h"
#include "core/storage/preferences.h"
#include "support/fake_clock.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

class AppReviewServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support.isValid());
        Preferences::resetForTesting();
        AppReviewService::resetForTesting();
        AppReviewService::facility().isAvailable = [this] {
            ++asked;
            return available;
        };
        AppReviewService::facility().requestReview = [this] { ++prompts; };
    }
    void TearDown() override {
        AppReviewService::resetForTesting();
        Preferences::resetForTesting();
    }

    Preferences& store() { return *Preferences::instance(); }
    void signLog() { AppReviewService::onDailyLogSigned(store()); }
    void openAcceptedQuote() { AppReviewService::onQuoteAccepted(store()); }

    test::TempAppSupport support;
    test::FakeClock clock;
    bool available = true;
    int asked = 0;
    int prompts = 0;
};

TEST_F(AppReviewServiceTest, ThresholdsPerMoment) {
    signLog();
    signLog();
    EXPECT_EQ(prompts, 0);
    signLog();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(store().value("review_daily_logs_signed").toInt(), 3);
    EXPECT_EQ(store().value("review_prompt_last_at").toLongLong(), clock.now().toMSecsSinceEpoch());
}

TEST_F(AppReviewServiceTest, QuietAfterAnErrorForFiveMinutes) {
    AppReviewService::noteError();
    clock.advanceMs(299 * 1000 + 999);
    openAcceptedQuote();
    EXPECT_EQ(asked, 0);
    clock.advanceMs(1);
    openAcceptedQuote();
    EXPECT_EQ(prompts, 1);
}

TEST_F(AppReviewServiceTest, OnePromptPerHundredTwentyDays) {
    openAcceptedQuote();
    ASSERT_EQ(prompts, 1);
    clock.advanceDays(119);
    openAcceptedQuote();
    EXPECT_EQ(prompts, 1);
    clock.advanceDays(1);
    openAcceptedQuote();
    EXPECT_EQ(prompts, 2);
}

TEST_F(AppReviewServiceTest, AFacilityThatCannotAskStoresNoPrompt) {
    available = false;
    openAcceptedQuote();
    EXPECT_FALSE(store().contains("review_prompt_last_at"));
    available = true;
    openAcceptedQuote();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(prompts, 1);
}

TEST_F(AppReviewServiceTest, MomentsRunDetachedAfterTheDelay) {
    AppReviewService::setDelayMsForTesting(30);
    AppReviewService::quoteAcceptedOpened();
    EXPECT_EQ(store().value("review_quotes_accepted", 0).toInt(), 0);  // the caller did not wait
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts == 1; }, 2000));
    EXPECT_EQ(store().value("review_quotes_accepted").toInt(), 1);
}

}  // namespace
}  // namespace hm
