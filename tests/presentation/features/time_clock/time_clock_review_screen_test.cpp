#include "time_clock_office_fixture.h"

#include <QLabel>
#include <QPushButton>

#include "data/state/time_clock/time_entry_holders.h"
#include "presentation/features/time_clock/time_clock_review_screen.h"

namespace hm {
namespace {

using test::Answer;

class TimeClockReviewScreenTest : public test::TimeClockOfficeFixture {
protected:
    void SetUp() override {
        TimeClockOfficeFixture::SetUp();
        signInWithZones("America/New_York");
        backend.on(
            "GET", "/api/v1/time-entries/pending-reviews",
            Answer::rawJson("{\"data\": [" +
                            test::officeEntryJson("41", "9", "Rui Dias",
                                                  R"(, "needs_review": true, "review_status": "pending",
                                                         "review_reason": "Clocked out far from the site")") +
                            "]}"));
        backend.on("PATCH", "/api/v1/time-entries/41/review", Answer::rawJson(R"({"data": {"id": "41",
            "user_id": "9", "check_in_at": "2026-05-04T12:00:00Z"}})"));
    }
    TimeClockReviewScreen& openReviews() {
        TimeClockReviewScreen::Hooks hooks;
        hooks.approve =
            [this](QWidget*,
                   ReviewApproveDialog::Setup setup) -> std::optional<TimeClockReviewScreen::Approval> {
            setups.append(setup);
            if (approvals.isEmpty()) return std::nullopt;
            return approvals.takeFirst();
        };
        hooks.reject = [this](QWidget*) { return rejectNote; };
        review = std::make_unique<TimeClockReviewScreen>(*container, std::move(hooks));
        review->resize(1000, 800);
        review->show();
        EXPECT_TRUE(
            test::waitUntil([&] { return shownByName(review.get(), "review-approve-41") != nullptr; }, 5000));
        return *review;
    }
    bool sent(int count) {
        return test::waitUntil(
            [&] { return backend.requestsTo("PATCH", "/api/v1/time-entries/41/review").size() == count; },
            5000);
    }
    void TearDown() override {
        review.reset();
        TimeClockOfficeFixture::TearDown();
    }

    std::unique_ptr<TimeClockReviewScreen> review;
    QList<ReviewApproveDialog::Setup> setups;
    QList<TimeClockReviewScreen::Approval> approvals;  // the approve dialog's answers, in turn
    std::optional<QString> rejectNote;
};

TEST_F(TimeClockReviewScreenTest, ColumnsFollowTheWidth) {
    const std::pair<int, int> cases[] = {{899, 1}, {900, 2}, {1199, 2}, {1200, 3}, {1535, 3}, {1536, 4}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(TimeClockReviewScreen::columnsFor(width), columns) << width;
}

TEST_F(TimeClockReviewScreenTest, ApprovalSendsOnlyWhatTheReviewerSees) {
    // Plain fields only: the cases build their approval in the loop.
    struct Case {
        const char* name;
        bool adjusting;
        bool checkOutAtSix;
        const char* breakText;
        const char* note;
        const char* body;
    };
    const QDateTime six = time_clock_office_rules::wallClock(QDate(2026, 5, 4), QTime(18, 0));
    const Case cases[] = {
        {"untouched", false, false, "30", "", R"({"action": "approve"})"},
        // Picked, then hidden by clearing "Adjust times": not what the reviewer confirmed.
        {"unticked", false, true, "45", "ok", R"({"action": "approve", "review_notes": "ok"})"},
        // Corrected times travel on the company's clock with its offset, whatever the computer's zone.
        {"corrected", true, true, "45", "",
         R"({"action": "approve", "check_out_at": "2026-05-04T18:00:00.000-04:00", "break_minutes": 45})"},
    };
    openReviews();
    int count = 0;
    for (const Case& c : cases) {
        TimeClockReviewScreen::Approval shown;
        shown.choice.adjusting = c.adjusting;
        if (c.checkOutAtSix) shown.choice.pickedCheckOut = six;
        shown.choice.breakText = QString::fromLatin1(c.breakText);
        shown.note = QString::fromLatin1(c.note);
        approvals = {shown};
        review->approve(
            TimeEntry::fromJson(Json::parse(test::officeEntryJson("41", "9", "Rui Dias").toStdString())),
            false);
        ASSERT_TRUE(sent(++count)) << c.name;
        EXPECT_EQ(sentBody("PATCH", "/api/v1/time-entries/41/review"), Json::parse(c.body)) << c.name;
        ASSERT_TRUE(test::waitUntil([&] { return !review->isResolving(); }, 5000));
    }
    ASSERT_FALSE(setups.isEmpty());
    EXPECT_EQ(setups.last().companyZone, "America/New_York");
    EXPECT_FALSE(setups.last().startAdjusting);
}

TEST_F(TimeClockReviewScreenTest, AnApprovalEndingBeforeItStartsIsNeverSent) {
    openReviews();
    approvals = {TimeClockReviewScreen::Approval{
        {true, {}, time_clock_office_rules::wallClock(QDate(2026, 5, 4), QTime(7, 0)), "30"}, {}}};
    review->approve(
        TimeEntry::fromJson(Json::parse(test::officeEntryJson("41", "9", "Rui Dias").toStdString())), true);
    QTest::qWait(150);
    EXPECT_TRUE(backend.requestsTo("PATCH", "/api/v1/time-entries/41/review").isEmpty());
}

TEST_F(TimeClockReviewScreenTest, RejectAndItsFailureKeepTheCard) {
    openReviews();
    rejectNote = QString();
    ASSERT_TRUE(test::click(shownByName(review.get(), "review-reject-41")));
    ASSERT_TRUE(sent(1));
    EXPECT_EQ(sentBody("PATCH", "/api/v1/time-entries/41/review"), Json::parse(R"({"action": "reject"})"));
    EXPECT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("GET", "/api/v1/time-entries/pending-reviews").size() >= 2; }, 5000))
        << "the queue reloads after a decision";

    backend.on("PATCH", "/api/v1/time-entries/41/review", Answer::error(500, QStringLiteral("Server down")));
    const int loads = int(backend.requestsTo("GET", "/api/v1/time-entries/pending-reviews").size());
    rejectNote = QStringLiteral("Not on site");
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return shownByName<QPushButton>(review.get(), "review-reject-41") &&
                   shownByName<QPushButton>(review.get(), "review-reject-41")->isEnabled();
        },
        5000));
    ASSERT_TRUE(test::click(shownByName(review.get(), "review-reject-41")));
    ASSERT_TRUE(sent(2));
    ASSERT_TRUE(test::waitUntil([&] { return !review->isResolving(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(int(backend.requestsTo("GET", "/api/v1/time-entries/pending-reviews").size()), loads)
        << "a failed decision reloads nothing";
    auto* again = shownByName<QPushButton>(review.get(), "review-approve-41");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEnabled());
}

TEST_F(TimeClockReviewScreenTest, HeaderCountsAndEmptyQueue) {
    openReviews();
    auto* count = shownByName<QLabel>(review.get(), "reviewRequestCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "1 pending request");
    shootWidget(review.get(), QStringLiteral("time_clock_review"));
    backend.on("GET", "/api/v1/time-entries/pending-reviews", Answer::rawJson(R"({"data": []})"));
    container->invalidate(pendingTimeEntryReviewsProvider);
    EXPECT_TRUE(test::waitUntil(
        [&] { return test::findByText(review.get(), "No pending review requests") != nullptr; }, 5000));
}

}  // namespace
}  // namespace hm
