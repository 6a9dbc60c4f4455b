#include "time_clock_office_fixture.h"

#include <QComboBox>
#include <QPushButton>

#include "presentation/features/time_clock/edit_time_entry_dialog.h"
#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {
namespace {

using test::Answer;
namespace office = time_clock_office_rules;

class EditTimeEntryDialogTest : public test::TimeClockOfficeFixture {
protected:
    void SetUp() override {
        TimeClockOfficeFixture::SetUp();
        signInWithZones("America/New_York");
        backend.on("GET", "/api/v1/companies/3/team", Answer::rawJson(R"({"data": [
                       {"id": "m1", "user_id": "12", "company_id": "3", "role": "member", "user": {"id": "12", "name": "zoe Park", "email": "z@acme.test"}},
                       {"id": "m2", "user_id": "9", "company_id": "3", "role": "member", "user": {"id": "9", "name": "Rui Dias", "email": "r@acme.test"}},
                       {"id": "m3", "user_id": "5", "company_id": "3", "role": "member", "is_blocked": true,
                        "user": {"id": "5", "name": "Al Blocked", "email": "a@acme.test"}}]})"));
        backend.on("POST", "/api/v1/time-entries", Answer::rawJson(R"({"data": {"id": "90", "user_id": "9",
            "check_in_at": "2026-05-03T12:00:00Z"}})"));
        backend.on("PATCH", "/api/v1/time-entries/41",
                   Answer::rawJson(R"({"data": {"id": "41", "user_id": "9",
            "check_in_at": "2026-05-04T12:00:00Z"}})"));
        backend.on("DELETE", "/api/v1/time-entries/41", Answer::empty());
        setReasonRule(true);
    }
    void setReasonRule(bool required) {
        Json calendar = CalendarSettings::defaultSettings().toJson();
        calendar["require_time_edit_reason"] = required;
        backend.on("GET", "/api/v1/companies/3/settings/calendar",
                   Answer::rawJson(QByteArray::fromStdString(Json{{"data", calendar}}.dump())));
    }
    EditTimeEntryDialog& openDialog(std::optional<TimeEntry> entry) {
        EditTimeEntryDialog::Hooks hooks;
        hooks.pick = [this](QWidget*, QDateTime start) -> std::optional<QDateTime> {
            starts.append(start);
            return picks.isEmpty() ? std::nullopt : std::optional<QDateTime>(picks.takeFirst());
        };
        hooks.confirmDelete = [this](QWidget*) -> QCoro::Task<bool> {
            ++deleteQuestions;
            co_return true;
        };
        dialog = std::make_unique<EditTimeEntryDialog>(*container, std::move(entry),
                                                       QStringLiteral("America/New_York"), std::move(hooks));
        dialog->show();
        return *dialog;
    }
    TimeEntry entry(const char* extra = "") const {
        return TimeEntry::fromJson(
            Json::parse(test::officeEntryJson("41", "9", "Rui Dias", extra).toStdString()));
    }
    void TearDown() override {
        dialog.reset();
        TimeClockOfficeFixture::TearDown();
    }

    std::unique_ptr<EditTimeEntryDialog> dialog;
    QList<QDateTime> picks;
    QList<QDateTime> starts;
    int deleteQuestions = 0;
};

TEST_F(EditTimeEntryDialogTest, CreateChecksReasonMemberAndOrderBeforeSending) {
    QStringList errors;
    SnackBarHelper::Hooks snacks;
    openDialog(std::nullopt);
    // Yesterday by the calendar, 08:00 to 17:00.
    const QDate yesterday = clock.now().toLocalTime().date().addDays(-1);
    EXPECT_EQ(dialog->times().checkIn, office::wallClock(yesterday, QTime(8, 0)));
    EXPECT_EQ(dialog->times().checkOut, office::wallClock(yesterday, QTime(17, 0)));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->memberPicker()->count() == 2; }, 5000));
    EXPECT_EQ(dialog->memberPicker()->itemText(0), "Rui Dias")
        << "sorted by name without case, blocked left out";

    dialog->save();
    QTest::qWait(100);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries").isEmpty()) << "a reason is required";
    dialog->setReason(QStringLiteral("Forgot to punch"));
    dialog->save();
    QTest::qWait(100);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries").isEmpty()) << "no member chosen";

    dialog->chooseMember(QStringLiteral("9"));
    picks = {office::wallClock(yesterday, QTime(7, 0))};  // a check-out before the check-in
    dialog->pickTime(3);
    dialog->save();
    QTest::qWait(100);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries").isEmpty()) << "check-out before check-in";

    picks = {office::wallClock(yesterday, QTime(16, 30))};
    dialog->pickTime(3);
    dialog->save();
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("POST", "/api/v1/time-entries").size() == 1; }, 5000));
    const Json body = sentBody("POST", "/api/v1/time-entries");
    EXPECT_EQ(body["user_id"], 9);
    // New York wall clock, sent in UTC.
    const QString day = yesterday.toString(Qt::ISODate);
    EXPECT_EQ(QString::fromStdString(body["check_in_at"].get<std::string>()).left(10), day);
    EXPECT_EQ(body["edit_reason"], "Forgot to punch");
    EXPECT_FALSE(body.contains("notes"));
    EXPECT_TRUE(test::waitUntil([&] { return !dialog->isVisible(); }, 5000)) << "closes after a create";
}

TEST_F(EditTimeEntryDialogTest, SavingSendsOnlyWhatChanged) {
    setReasonRule(false);
    openDialog(entry(R"(, "notes": "old")"));
    dialog->setNotes(QStringLiteral("  new note "));
    dialog->save();
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PATCH", "/api/v1/time-entries/41").size() == 1; }, 5000));
    EXPECT_EQ(sentBody("PATCH", "/api/v1/time-entries/41"),
              Json::parse(R"({"notes": "new note", "edit_reason": ""})"));
}

TEST_F(EditTimeEntryDialogTest, MovingTheCheckInCarriesTheShiftAndIsSentInUtc) {
    setReasonRule(false);
    openDialog(
        entry(R"(, "break_start_at": "2026-05-04T16:00:00Z", "break_end_at": "2026-05-04T16:30:00Z")"));
    picks = {office::wallClock(QDate(2026, 5, 5), QTime(8, 0))};
    dialog->pickTime(0);
    EXPECT_EQ(starts.value(0), office::wallClock(QDate(2026, 5, 4), QTime(8, 0)))
        << "shown on the company's clock";
    EXPECT_EQ(dialog->times().breakStart, office::wallClock(QDate(2026, 5, 5), QTime(12, 0)));
    EXPECT_EQ(dialog->times().checkOut, office::wallClock(QDate(2026, 5, 5), QTime(17, 0)));
    dialog->save();
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PATCH", "/api/v1/time-entries/41").size() == 1; }, 5000));
    const Json body = sentBody("PATCH", "/api/v1/time-entries/41");
    EXPECT_EQ(body["check_in_at"], "2026-05-05T12:00:00.000Z");
    EXPECT_EQ(body["break_end_at"], "2026-05-05T16:30:00.000Z");
    EXPECT_EQ(body["check_out_at"], "2026-05-05T21:00:00.000Z");
}

TEST_F(EditTimeEntryDialogTest, DeleteNeedsAReasonWhenTheCompanyAsksForOne) {
    struct Case {
        bool required;
        const char* reason;
        bool sent;
        const char* body;
    };
    const Case cases[] = {
        {true, "", false, nullptr},
        {true, " Duplicate ", true, R"({"reason": "Duplicate"})"},
        {false, "", true, "{}"},
    };
    for (const Case& c : cases) {
        setReasonRule(c.required);
        container->invalidate(calendarSettingsProvider(QString()));
        backend.clearRequests();
        deleteQuestions = 0;
        openDialog(entry());
        dialog->setReason(QString::fromLatin1(c.reason));
        dialog->confirmDelete();
        QTest::qWait(200);
        const auto sent = backend.requestsTo("DELETE", "/api/v1/time-entries/41");
        ASSERT_EQ(sent.size(), c.sent ? 1 : 0) << c.reason;
        EXPECT_EQ(deleteQuestions, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(Json::parse(sent[0].body.toStdString()), Json::parse(c.body));
        }
    }
}

}  // namespace
}  // namespace hm
