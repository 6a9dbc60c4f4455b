#include "data/state/crm/crm_state_fixture.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/time/clock.h"
#include "presentation/features/reminders/reminder_form_dialog.h"
#include "presentation/features/reminders/reminder_look.h"
#include "presentation/features/reminders/reminders_screen.h"
#include "presentation/features/reminders/reminders_tab.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject reminderJson(const QString& id, const QDate& day, const QString& status = "pending") {
    return QJsonObject{{"id", id},
                       {"company_id", "co1"},
                       {"remindable_type", "App\\Models\\Project"},
                       {"remindable_id", "j1"},
                       {"type", "follow_up"},
                       {"remind_date", day.toString(Qt::ISODate)},
                       {"status", status},
                       {"title", "Call " + id},
                       {"message", "Ring the client"}};
}

DeadlineReminder reminderOn(const QDate& day, const QJsonObject& extra = {}) {
    QJsonObject json = reminderJson("r1", day);
    for (auto it = extra.begin(); it != extra.end(); ++it) json.insert(it.key(), it.value());
    return DeadlineReminder::fromJson(Json::parse(QJsonDocument(json).toJson().toStdString()));
}

TEST(ReminderLook, DayHeadersOldestFirstWithTheirWords) {
    const QDate today(2026, 5, 20);
    QList<DeadlineReminder> reminders;
    for (int offset : {3, 0, -1, -3, -2, 0})
        reminders.append(reminderOn(today.addDays(offset), {{"id", QString::number(offset)}}));
    QStringList headers;
    for (const auto& [day, entries] : reminder_look::groupByDay(reminders))
        headers << reminder_look::dateHeader(day, today).first + "/" + QString::number(entries.size());
    EXPECT_EQ(headers, (QStringList{"5/17/2026 (Overdue)/1", "5/18/2026 (Overdue)/1", "Yesterday/1",
                                    "Today/2", "5/23/2026/1"}));
    EXPECT_EQ(reminder_look::dateHeader(today.addDays(1), today).first, "Tomorrow");
    EXPECT_EQ(reminder_look::dateHeader(today, today).second, QColor(0xFFFF9800));
}

TEST(ReminderFormDialog, ReadsTheStoredTime) {
    const struct {
        std::optional<QString> text;
        std::optional<QTime> time;
    } cases[] = {{"09:30", QTime(9, 30)}, {"09:30:00", QTime(9, 30)}, {std::nullopt, std::nullopt},
                 {"", std::nullopt},      {"soon", std::nullopt},     {"25:00", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ReminderFormDialog::parseTime(c.text), c.time) << c.text.value_or("<none>").toStdString();
}

using RemindersTest = test::CrmStateTest;

TEST_F(RemindersTest, EditSendsWhatWasTypedWithChannelsInTheirOrder) {
    backend->on("PUT", "/api/v1/reminders/:id",
                Answer::json(QJsonObject{{"data", reminderJson("r1", QDate(2026, 6, 1))}}));
    ReminderFormDialog dialog(*container,
                              reminderOn(QDate(2026, 6, 1), {{"channels", QJsonArray{"in_app", "email"}}}));
    dialog.show();
    dialog.channelChip("in_app")->setChecked(false);
    dialog.channelChip("email")->setChecked(false);
    test::click(dialog.updateButton());
    QTest::qWait(50);
    EXPECT_EQ(requestCount("PUT", "/api/v1/reminders/r1"), 0);  // no channel left: only the warning

    dialog.channelChip("in_app")->setChecked(true);
    dialog.channelChip("push")->setChecked(true);
    dialog.titleField()->setText("   ");
    test::click(dialog.updateButton());
    EXPECT_TRUE(test::findByText(&dialog, "Enter the title"));
    EXPECT_EQ(requestCount("PUT", "/api/v1/reminders/r1"), 0);

    dialog.titleField()->setText(" Call back ");
    dialog.setTime(QTime(9, 5));
    test::click(dialog.updateButton());
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("PUT", "/api/v1/reminders/r1") == 1; }));
    const QJsonObject body = QJsonDocument::fromJson(lastTo("PUT", "/api/v1/reminders/r1").body).object();
    EXPECT_EQ(body.value("title").toString(), " Call back ");
    EXPECT_EQ(body.value("message").toString(), "Ring the client");
    EXPECT_EQ(body.value("remind_date").toString(), "2026-06-01");
    EXPECT_EQ(body.value("remind_time").toString(), "09:05");
    EXPECT_EQ(body.value("channels").toArray(), (QJsonArray{"push", "in_app"}));
    EXPECT_TRUE(test::waitUntil([&] { return dialog.result() == QDialog::Accepted; }));
}

TEST_F(RemindersTest, WithoutATimeTheEditSendsNoTimeAndShowsDashes) {
    backend->on("PUT", "/api/v1/reminders/:id",
                Answer::json(QJsonObject{{"data", reminderJson("r1", QDate(2026, 6, 1))}}));
    ReminderFormDialog dialog(*container, reminderOn(QDate(2026, 6, 1)));
    dialog.show();
    EXPECT_TRUE(test::findByText(&dialog, "--:--"));
    test::click(dialog.updateButton());
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("PUT", "/api/v1/reminders/r1") == 1; }));
    EXPECT_FALSE(
        QJsonDocument::fromJson(lastTo("PUT", "/api/v1/reminders/r1").body).object().contains("remind_time"));
}

TEST_F(RemindersTest, TabsAskForTheirFiltersAndTodayListsOnlyTodaysReminders) {
    const QDate today = Clock::instance().now().date();
    backend->on("GET", "/api/v1/reminders",
                Answer::json(QJsonObject{
                    {"data", QJsonArray{reminderJson("a", today), reminderJson("b", today.addDays(2))}}}));
    QStringList pushed;
    RemindersScreen screen(*container, {[&](const QString& route) { pushed << route; }, {}});
    screen.resize(900, 700);
    screen.show();
    ASSERT_TRUE(test::waitUntil([&] { return test::findByText(&screen, "Call a") != nullptr; }));
    EXPECT_FALSE(test::findByText(static_cast<QWidget*>(screen.tab(0)), QStringLiteral("Call b")));

    screen.applyFilters({"sent", "follow_up"});
    const QStringList expected{"page=1&status=pending", "page=1&status=pending&type=follow_up",
                               "page=1&status=sent&type=follow_up"};
    const auto asked = [&] {
        QSet<QString> queries;
        for (const auto& request : backend->requestsTo("GET", "/api/v1/reminders"))
            queries << test::decodedQuery(request);
        return queries;
    };
    EXPECT_TRUE(test::waitUntil([&] {
        const QSet<QString> queries = asked();
        return std::all_of(expected.begin(), expected.end(),
                           [&](const QString& q) { return queries.contains(q); });
    }));

    screen.onReminderTap(reminderOn(today));
    screen.onReminderTap(
        reminderOn(today, {{"remindable_type", "App\\Models\\Quote"}, {"remindable_id", "q7"}}));
    screen.onReminderTap(reminderOn(today, {{"remindable_type", "App\\Models\\Invoice"}}));
    EXPECT_EQ(pushed, (QStringList{"/projects/detail/j1", "/quotes/detail/q7"}));
}

}  // namespace
}  // namespace hm
