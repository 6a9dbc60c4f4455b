#include "presentation/features/calendar/create_activity/create_activity_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject createdAnswer() {
    return QJsonObject{{"data", QJsonObject{{"id", "a9"}, {"company_id", "co1"}, {"type", "install"}}}};
}

class CreateActivityDialogTest : public test::CrmStateTest {
protected:
    void TearDown() override {
        ScheduleWarningDialog::setPrompt({});
        test::CrmStateTest::TearDown();
    }
    QStringList postedBodies() const {
        QStringList bodies;
        for (const auto& request : backend->requestsTo("POST", "/api/v1/activities"))
            bodies << QString::fromUtf8(request.body);
        return bodies;
    }
    std::unique_ptr<CreateActivityDialog> open() {
        CreateActivityDialogArgs args;
        args.initialDate = QDate(2026, 3, 9);
        args.initialType = QStringLiteral("install");
        return std::make_unique<CreateActivityDialog>(*container, args);
    }
    void waitIdle(CreateActivityDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !dialog.creating() || dialog.result() == QDialog::Accepted; }, 5000));
        QTest::qWait(20);
    }
    const test::TimeZoneGuard zone{"America/New_York"};
};

TEST_F(CreateActivityDialogTest, ADoubleClickOnCreateMakesOneActivity) {
    backend->on("POST", "/api/v1/activities", Answer::json(createdAnswer(), 201));
    auto dialog = open();
    dialog->createButton()->click();
    dialog->createButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(postedBodies(),
              QStringList{R"({"type":"install","scheduled_date":"2026-03-09","status":"scheduled"})"});
}

TEST_F(CreateActivityDialogTest, AScheduleWarningConfirmedIsSentAgainWithForce) {
    backend->on(
        "POST", "/api/v1/activities",
        QList<Answer>{Answer::json(QJsonObject{{"calendar_warning", true},
                                               {"errors", QJsonObject{{"schedule", QJsonArray{"Holiday"}}}}},
                                   422),
                      Answer::json(createdAnswer(), 201)});
    QStringList warned;
    ScheduleWarningDialog::setPrompt([&](QWidget*, QStringList warnings) -> QCoro::Task<bool> {
        warned = warnings;
        co_return true;
    });
    auto dialog = open();
    dialog->createButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 5000));
    EXPECT_EQ(warned, QStringList{"Holiday"});
    EXPECT_EQ(
        postedBodies(),
        (QStringList{
            R"({"type":"install","scheduled_date":"2026-03-09","status":"scheduled"})",
            R"({"type":"install","scheduled_date":"2026-03-09","status":"scheduled","force_schedule":true})"}));
}

TEST_F(CreateActivityDialogTest, FieldErrorsKeepTheDialogOpenOnTheFaultyTab) {
    backend->on("POST", "/api/v1/activities",
                Answer::json(QJsonObject{{"message", "Invalid"},
                                         {"errors",
                                          QJsonObject{{"scheduled_date", QJsonArray{"Bad day"}},
                                                      {"linked_activities.0.type", QJsonArray{"Bad type"}}}}},
                             500));
    auto dialog = open();
    dialog->addLinkedActivity();
    dialog->selectTab(0);
    dialog->createButton()->click();
    waitIdle(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->form().activeTab, 1);
    const QStringList bodies = postedBodies();
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_TRUE(
        bodies[0].contains(R"("linked_activities":[{"type":"template","scheduled_date":"2026-03-16"}])"))
        << bodies[0].toStdString();

    // Cancelling a warning leaves the dialog as it was and allows another try.
    backend->on("POST", "/api/v1/activities",
                Answer::json(QJsonObject{{"calendar_warning", true}, {"message", "Weekend"}}, 422));
    ScheduleWarningDialog::setPrompt([](QWidget*, QStringList) -> QCoro::Task<bool> { co_return false; });
    dialog->createButton()->click();
    waitIdle(*dialog);
    EXPECT_FALSE(dialog->creating());
    EXPECT_EQ(postedBodies().size(), 2);
}

}  // namespace
}  // namespace hm
