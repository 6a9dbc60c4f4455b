#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/utils/locale_id.h"
#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "l10n/app_localizations.h"
#include "presentation/common/signature/signature_pad.h"
#include "presentation/features/calendar/screens/activity_detail_screen.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_completion_dialog.h"
#include "presentation/features/calendar/widgets/customer_signature_card.h"
#include "presentation/features/calendar/widgets/install_sign_off_form_sheet.h"
#include "support/fake_clock.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject screenshotActivity(const QString& status, const QJsonObject& extra) {
    QJsonObject activity{
        {"id", "a1"},
        {"company_id", "co1"},
        {"project_id", "p1"},
        {"type", "repair"},
        {"status", status},
        {"scheduled_date", "2026-12-16T00:00:00.000000Z"},
        {"scheduled_time", "09:00"},
        {"end_time", "11:00"},
        {"duration_minutes", 120},
        {"address", "100 Oak Meadow Dr"},
        {"city", "Austin"},
        {"state", "TX"},
        {"zip_code", "78704"},
        {"notes", "Replace the pump seal and test the pressure. Gate code 4471."},
        {"change_reason", "Client asked for the morning"},
        {"checklist_total_items", 3},
        {"checklist_completed_items", 1},
        {"started_at", "2026-12-16T14:05:00Z"},
        {"started_by_name", "Diego Almeida"},
        {"assigned_user",
         QJsonObject{{"id", "2"}, {"name", "Diego Almeida"}, {"email", "diego@crew.example"}}},
        {"participants",
         QJsonArray{QJsonObject{{"id", "3"}, {"name", "Hannah Brooks"}, {"email", "hannah@crew.example"}}}},
        {"project",
         QJsonObject{
             {"id", "p1"},
             {"company_id", "co1"},
             {"title", "Pool deck travertine pavers"},
             {"stage", "installation"},
             {"client", QJsonObject{{"id", "c1"}, {"company_id", "co1"}, {"name", "Ana Beatriz Souza"}}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) activity.insert(it.key(), it.value());
    return activity;
}

// Pictures of the activity page and its sheets at several widths, in English and Spanish; only when
// HM_SCREENSHOT_DIR names a folder to write them to.
class ActivityDetailScreenshots : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir_ = QString::fromLocal8Bit(qgetenv("HM_SCREENSHOT_DIR"));
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        QDir().mkpath(dir_);
        CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on(
            "GET", "/api/v1/activities/a1/checklist",
            Answer::json(QJsonObject{
                {"data",
                 QJsonObject{
                     {"items",
                      QJsonObject{{"during",
                                   QJsonArray{QJsonObject{{"id", "c1"},
                                                          {"title", "Drain to the skimmer line"},
                                                          {"is_completed", true}},
                                              QJsonObject{{"id", "c2"},
                                                          {"title", "Replace the pump seal"},
                                                          {"is_required", true}},
                                              QJsonObject{{"id", "c3"},
                                                          {"activity_id", "a1"},
                                                          {"title", "Pressure test for 15 minutes"}}}}}}}}}));
        backend->on("GET", "/api/v1/activities/a1/internal-notes",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{QJsonObject{{"id", "n1"},
                                                        {"activity_id", "a1"},
                                                        {"body", "Gate code 4471. Dog in the yard."},
                                                        {"author_name", "Rafael Costa"},
                                                        {"created_at", "2026-12-15T13:05:00Z"}}}}}));
        backend->on("GET", "/api/v1/activities/a1/photos",
                    Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        backend->on("GET", "/api/v1/scheduled_activities/a1/audit-logs",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{QJsonObject{{"id", "l1"},
                                                        {"event", "created"},
                                                        {"description", "Activity scheduled"},
                                                        {"subject_type", "scheduled_activity"},
                                                        {"causer_name", "Rafael Costa"},
                                                        {"created_at", "2026-12-10T13:00:00Z"}}}}}));
        backend->on(
            "POST", "/api/v1/projects/p1/activity-folder",
            Answer::json(QJsonObject{
                {"data", QJsonObject{{"id", "f1"},
                                     {"name", "Activity"},
                                     {"files", QJsonArray{QJsonObject{
                                                   {"id", "x1"},
                                                   {"name", "pump-manual.pdf"},
                                                   {"original_name", "pump-manual.pdf"},
                                                   {"url", "https://files.example/pump-manual.pdf"}}}}}}}));
    }
    void TearDown() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        CrmStateTest::TearDown();
    }
    void serve(const QJsonObject& activity) {
        backend->on("GET", "/api/v1/activities/a1", Answer::json(QJsonObject{{"data", activity}}));
    }
    void shoot(QWidget* widget, const QString& name) {
        QTest::qWait(500);
        test::grabToPng(widget, dir_ + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    QString dir_;
    test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(15, 27, 41), Qt::UTC)};
};

TEST_F(ActivityDetailScreenshots, ThePageAtThreeWidthsAndTheVisitSteps) {
    for (const char* language : {"en", "es"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("_") + QString::fromLatin1(language);
        serve(screenshotActivity("in_progress", {{"checked_in_at", "2026-12-16T14:05:00Z"},
                                                 {"travel_started_at", "2026-12-16T13:40:00Z"},
                                                 {"arrived_at", "2026-12-16T14:04:00Z"},
                                                 {"travel_duration_minutes", 24}}));
        for (int width : {800, 1000, 1300}) {
            container->invalidate(activityDetailProvider(QStringLiteral("a1")));
            ActivityDetailScreen screen(*container, QStringLiteral("a1"));
            screen.resize(width, 1000);
            screen.show();
            ASSERT_TRUE(test::waitUntil([&] { return screen.bottomButton() != nullptr; }, 5000));
            shoot(&screen, QStringLiteral("activity_page_%1").arg(width) + suffix);
        }
    }
}

TEST_F(ActivityDetailScreenshots, TheVisitFromTravelToCompletion) {
    for (const char* language : {"en", "es"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("_") + QString::fromLatin1(language);
        const struct {
            const char* name;
            const char* status;
            QJsonObject extra;
        } steps[] = {
            {"visit_1_scheduled", "scheduled", {}},
            {"visit_2_travelling", "scheduled", {{"travel_started_at", "2026-12-16T15:00:00Z"}}},
            {"visit_3_checked_in",
             "scheduled",
             {{"travel_started_at", "2026-12-16T14:40:00Z"},
              {"arrived_at", "2026-12-16T15:04:00Z"},
              {"checked_in_at", "2026-12-16T15:05:00Z"},
              {"travel_duration_minutes", 24}}},
            {"visit_4_paused",
             "in_progress",
             {{"checked_in_at", "2026-12-16T14:05:00Z"},
              {"paused_at", "2026-12-16T15:10:00Z"},
              {"total_paused_seconds", 600}}},
            {"visit_5_completed",
             "completed",
             {{"checked_in_at", "2026-12-16T14:05:00Z"},
              {"checked_out_at", "2026-12-16T15:17:00Z"},
              {"actual_duration_minutes", 72},
              {"completed_at", "2026-12-16T15:18:00Z"},
              {"completed_by_name", "Diego Almeida"},
              {"customer_signature_name", "Ana Beatriz Souza"},
              {"signed_at", "2026-12-16T15:16:00Z"}}},
        };
        for (const auto& step : steps) {
            QJsonObject activity = screenshotActivity(QString::fromLatin1(step.status), step.extra);
            if (activity.contains("signed_at")) {
                SignaturePad pad;
                pad.addStroke(QPolygonF{QPointF(10, 40), QPointF(40, 10), QPointF(70, 45), QPointF(110, 12),
                                        QPointF(150, 40)});
                activity.insert("customer_signature", QStringLiteral("data:image/png;base64,") +
                                                          QString::fromLatin1(pad.toPng()->toBase64()));
            }
            serve(activity);
            container->invalidate(activityDetailProvider(QStringLiteral("a1")));
            ActivityDetailScreen screen(*container, QStringLiteral("a1"));
            screen.resize(1300, 1000);
            screen.show();
            ASSERT_TRUE(test::waitUntil([&] { return screen.actionMenu()->actions().size() > 0; }, 5000));
            shoot(&screen, QString::fromLatin1(step.name) + suffix);
        }
        ActivityCompletionDialog dialog(
            *container,
            ScheduledActivity::fromJson(
                Json::parse(QJsonDocument(screenshotActivity("in_progress", {})).toJson().toStdString())),
            true);
        dialog.show();
        shoot(&dialog, QStringLiteral("completion_1_ask") + suffix);
        dialog.chooseAllGood(false);
        dialog.problemField()->setPlainText(
            QStringLiteral("The pump housing is cracked; a new one is on order."));
        dialog.setReturnVisit(true);
        dialog.setPaperwork(true);
        dialog.setPriority(QStringLiteral("high"));
        dialog.resize(520, 900);
        shoot(&dialog, QStringLiteral("completion_2_follow_up") + suffix);
        InstallSignOff signOff;
        signOff.id = QStringLiteral("so1");
        signOff.number = QStringLiteral("SO-1042");
        signOff.bodyHtml =
            QStringLiteral("<h2>Installation sign-off</h2><p>The installation was inspected on site.</p>");
        InstallSignOffFormSheet form(*container, signOff, nullptr);
        form.resize(640, 1000);
        form.setDecision(QStringLiteral("accepted"));
        form.signatureCard()->pad()->addStroke(QPolygonF{QPointF(30, 120), QPointF(80, 60), QPointF(140, 130),
                                                         QPointF(200, 70), QPointF(260, 120)});
        form.signatureCard()->nameField()->setText(QStringLiteral("Ana Beatriz Souza"));
        form.show();
        shoot(&form, QStringLiteral("install_sign_off") + suffix);
    }
}

}  // namespace
}  // namespace hm
