#include "time_clock_fixture.h"

#include <QLabel>

#include "presentation/features/time_clock/in_app_punch.h"

namespace hm {
namespace {

using test::Answer;
using TimeClockScreenTest = test::TimeClockFixture;

TEST_F(TimeClockScreenTest, ClockInOffScheduleSendsReasonJobPositionAndPhotoInOrder) {
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(false, false, true, true)));
    photos = {QByteArray("jpeg-bytes")};
    open();
    shoot(QStringLiteral("time_clock_not_clocked_in"));
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    ASSERT_TRUE(
        test::waitUntil([&] { return requests("POST", "/api/v1/time-entries/check-in") == 1; }, 5000));
    EXPECT_EQ(reasonsAsked, QStringList{QStringLiteral("Clock In|08:00|L")});
    EXPECT_EQ(jobsOffered, QList<int>{1});
    const auto nearby = backend.requestsTo("GET", "/api/v1/time-entries/nearby-jobs").last();
    EXPECT_EQ(nearby.queryValue("latitude"), "-23.5");
    EXPECT_EQ(partNames("/api/v1/time-entries/check-in"),
              (QStringList{"project_id=3", "accuracy=8", "latitude=-23.5", "longitude=-46.625",
                           "latitude=-23.5", "longitude=-46.625", "notes=Traffic", "needs_review=1",
                           "review_reason=Traffic", "photo=checkin.jpg"}));
    EXPECT_TRUE(test::waitUntil([&] { return requests("GET", "/api/v1/time-entries/status") == 2; }, 5000))
        << "the status reloads after the punch";
    EXPECT_TRUE(test::waitUntil([&] { return requests("GET", "/api/v1/time-entries") >= 2; }, 5000));
}

TEST_F(TimeClockScreenTest, APhotoNotTakenSendsNothingAndTryAgainRunsTheWholeClockIn) {
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(false, false, true, true)));
    photos = {std::nullopt, QByteArray("second")};
    answers = {true};  // "Try again"
    open();
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    ASSERT_TRUE(
        test::waitUntil([&] { return requests("POST", "/api/v1/time-entries/check-in") == 1; }, 5000));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Not Clocked In|Clock-in was not recorded.")));
    EXPECT_EQ(reasonsAsked.size(), 2) << "the reason is asked again";
    EXPECT_EQ(jobsOffered.size(), 2) << "so is the job";
    EXPECT_EQ(partNames("/api/v1/time-entries/check-in").last(), "photo=checkin.jpg");

    // Without "Try again" nothing is sent.
    photos = {std::nullopt};
    answers = {false};
    ASSERT_TRUE(test::waitUntil(
        [&] { return button(QStringLiteral("Clock In")) && button(QStringLiteral("Clock In"))->isEnabled(); },
        5000));
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    ASSERT_TRUE(test::waitUntil([&] { return questions.size() == 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(requests("POST", "/api/v1/time-entries/check-in"), 1);
}

TEST_F(TimeClockScreenTest, NoPhotoRuleNoReasonRuleAndNoJobSwitchSendAPlainForm) {
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(false, false, false, false)));
    features = QStringLiteral("schedule");  // no crew time: no job choice
    Features::setListForTesting(&features);
    position.reset();
    open();
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    ASSERT_TRUE(
        test::waitUntil([&] { return requests("POST", "/api/v1/time-entries/check-in") == 1; }, 5000));
    EXPECT_TRUE(reasonsAsked.isEmpty());
    EXPECT_TRUE(jobsOffered.isEmpty());
    EXPECT_EQ(photosAsked, 0);
    EXPECT_TRUE(partNames("/api/v1/time-entries/check-in").isEmpty());
}

TEST_F(TimeClockScreenTest, ClockOutAsksAboutImplausibleShifts) {
    struct Case {
        int minutesAgo;
        qint64 breakMinutes;
        bool confirm;
        const char* question;  // nullptr: none asked
        bool sent;
    };
    const Case cases[] = {
        {29, 0, false, "Very short shift|You only worked 29 minutes.", false},
        {40, 15, true, "Very short shift|You only worked 25 minutes.", true},
        {30, 0, false, nullptr, true},
        {841, 0, false, "Very long shift|You have been working for 14.0 hours.", false},
        {900, 120, true, "Very long shift|You have been working for 15.0 hours.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        backend.clearRequests();
        questions.clear();
        answers = {c.confirm};
        injuriesAsked = 0;
        const QDateTime in = clock.now().addSecs(-60 * c.minutesAgo);
        backend.on("GET", "/api/v1/time-entries/status",
                   Answer::rawJson(test::clockStatusAnswer(true, false, false, false,
                                                           test::openEntry(in, c.breakMinutes))));
        open();
        ASSERT_TRUE(press(QStringLiteral("Clock Out")));
        if (c.sent)
            ASSERT_TRUE(test::waitUntil(
                [&] { return requests("POST", "/api/v1/time-entries/check-out") == 1; }, 5000));
        else
            QTest::qWait(200);
        EXPECT_EQ(requests("POST", "/api/v1/time-entries/check-out"), c.sent ? 1 : 0);
        if (c.question) {
            ASSERT_EQ(questions.size(), 1);
            EXPECT_TRUE(questions[0].startsWith(QString::fromUtf8(c.question))) << questions[0].toStdString();
        } else {
            EXPECT_TRUE(questions.isEmpty());
        }
        EXPECT_EQ(injuriesAsked, c.sent ? 1 : 0) << "the injury question follows the length question";
        if (c.sent) {
            EXPECT_EQ(partNames("/api/v1/time-entries/check-out").first(), "injury=no")
                << partNames("/api/v1/time-entries/check-out").join(u',').toStdString();
        }
        screen.reset();
    }
}

TEST_F(TimeClockScreenTest, ASecondPressWhileClockingInIsIgnoredAndAFailureFreesTheButtons) {
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(false, false, false, true)));
    backend.on("POST", "/api/v1/time-entries/check-in", Answer::error(500, QStringLiteral("Down")));
    reasonDelayMs = 300;
    open();
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    QTest::qWait(50);
    ASSERT_TRUE(press(QStringLiteral("Clock In")));
    ASSERT_TRUE(
        test::waitUntil([&] { return requests("POST", "/api/v1/time-entries/check-in") == 1; }, 5000));
    EXPECT_EQ(reasonsAsked.size(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return !screen->flow()->isProcessing(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(requests("GET", "/api/v1/time-entries/status"), 1) << "a failed punch reloads nothing";
    ASSERT_NE(button(QStringLiteral("Clock In")), nullptr);
    EXPECT_TRUE(button(QStringLiteral("Clock In"))->isEnabled());
}

TEST_F(TimeClockScreenTest, TheCardFollowsTheStatus) {
    const QDateTime in = clock.now().addSecs(-(3600 + 62));
    const QByteArray onBreakEntry = R"({"id": "e1", "company_id": "3", "user_id": "7", "check_in_at": ")" +
                                    in.toUTC().toString(Qt::ISODate).toUtf8() + R"(", "break_start_at": ")" +
                                    clock.now().addSecs(-125).toUTC().toString(Qt::ISODate).toUtf8() +
                                    R"("})";
    struct Case {
        QByteArray status;
        const char* title;
        QStringList buttons;
        const char* elapsed;
    };
    const Case cases[] = {
        {test::clockStatusAnswer(false, false, true, true), "Not Clocked In", {"Clock In"}, ""},
        {test::clockStatusAnswer(true, false, true, true, test::openEntry(in)),
         "Clocked In",
         {"Clock Out", "Start Break", "Switch job"},
         "01:01:02"},
        {test::clockStatusAnswer(true, true, true, true, onBreakEntry),
         "On Break",
         {"End Break", "Clock Out"},
         "00:02:05"},
        {test::clockStatusAnswer(true, false, true, true, test::openEntry(in), true),
         "Clocked In",
         {"Clock Out", "Start Break", "Switch job"},
         "01:01:02"},
        {test::clockStatusAnswer(false, false, true, true, {}, true),
         "Day completed",
         {"Clock In Again"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        backend.on("GET", "/api/v1/time-entries/status", Answer::rawJson(c.status));
        open();
        auto* title = test::findByName<QLabel>(screen.get(), QStringLiteral("timeClockStatusTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromUtf8(c.title));
        QStringList shown;
        for (PunchButton* one : screen->statusCard()->buttons()) shown << one->actionText();
        EXPECT_EQ(shown, c.buttons);
        EXPECT_EQ(screen->statusCard()->view().elapsed, QString::fromUtf8(c.elapsed));
        EXPECT_EQ(screen->statusCard()->buttons().front()->clockText(), "10:00");
        if (QString::fromUtf8(c.title) == u"Day completed") {
            EXPECT_EQ(screen->statusCard()->view().todayTotal, QString::fromUtf8("Day completed · 2h 5m"));
        }
        shoot(QStringLiteral("time_clock_") + QString::fromUtf8(c.title).replace(u' ', u'_'));
        screen.reset();
    }
}

TEST_F(TimeClockScreenTest, TheCounterAndButtonClocksFollowTheTicks) {
    const QDateTime in = clock.now().addSecs(-59);
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(true, false, true, true, test::openEntry(in))));
    open();
    EXPECT_EQ(screen->statusCard()->view().elapsed, "00:00:59");
    QWidget* card = screen->statusCard()->buttons().front();
    clock.advanceSecs(61);
    screen->tick();
    EXPECT_EQ(screen->statusCard()->view().elapsed, "00:02:00");
    EXPECT_EQ(screen->statusCard()->buttons().front()->clockText(), "10:01");
    EXPECT_EQ(screen->statusCard()->buttons().front(), card) << "a tick changes texts, not widgets";
}

TEST_F(TimeClockScreenTest, AStateChangeLeavesOnlyTheNewStatesButtons) {
    const QDateTime in = clock.now().addSecs(-3600);
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(true, false, false, false, test::openEntry(in))));
    open();
    backend.on("GET", "/api/v1/time-entries/status",
               Answer::rawJson(test::clockStatusAnswer(true, true, false, false, test::openEntry(in))));
    container->invalidate(timeEntryStatusProvider);
    const auto shownButtons = [&] {
        QStringList shown;
        for (QPushButton* one : screen->findChildren<QPushButton*>())
            if (auto* punch = dynamic_cast<PunchButton*>(one); punch && punch->isVisible())
                shown << punch->actionText();
        return shown;
    };
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return shownButtons() == QStringList{"End Break", "Clock Out"};
        },
        5000))
        << shownButtons().join(u',').toStdString();
}

TEST(InAppPunchTest, OnlyAFreshRequestOfTheAppPunches) {
    EXPECT_FALSE(InAppPunch::take()) << "a link alone opens the screen";
    InAppPunch::request();
    EXPECT_TRUE(InAppPunch::take());
    EXPECT_FALSE(InAppPunch::take()) << "one request, one punch";
}

}  // namespace
}  // namespace hm
