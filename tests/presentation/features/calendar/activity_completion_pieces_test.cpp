#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/signature/signature_pad.h"
#include "presentation/features/calendar/widgets/activity_cancellation_dialog.h"
#include "presentation/features/calendar/widgets/activity_completion_dialog.h"
#include "presentation/features/calendar/widgets/customer_signature_card.h"
#include "presentation/features/calendar/widgets/follow_up_requests.h"
#include "presentation/features/calendar/widgets/install_sign_off_form_sheet.h"
#include "presentation/features/calendar/widgets/repair_documentation_sheet.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity piecesActivity(const char* extra = "") {
    return ScheduledActivity::fromJson(
        Json::parse(std::string(R"({"id": "a1", "company_id": "co1", "type": "repair", "project_id": "p1")") +
                    extra + "}"));
}

TEST(CompletionDates, WorkdaysAndPaperworkDaysAreCalendarDays) {
    const struct {
        QDate from;
        QDate next;
    } workdays[] = {
        {QDate(2026, 12, 17), QDate(2026, 12, 18)},  // Thursday -> Friday
        {QDate(2026, 12, 18), QDate(2026, 12, 21)},  // Friday -> Monday
        {QDate(2026, 12, 19), QDate(2026, 12, 21)},  // Saturday -> Monday
        {QDate(2026, 12, 20), QDate(2026, 12, 21)},  // Sunday -> Monday
        {QDate(2027, 3, 13), QDate(2027, 3, 15)},    // across the spring clock change
        {QDate(2026, 10, 31), QDate(2026, 11, 2)},   // and the autumn one
    };
    const test::TimeZoneGuard zone{"America/New_York"};
    for (const auto& c : workdays)
        EXPECT_EQ(nextWorkdayAfter(c.from), c.next) << c.from.toString().toStdString();
    const QDate today(2026, 12, 17);
    EXPECT_EQ(paperworkDateFor(QDate(2026, 12, 18), today), today);  // tomorrow's visit: today
    EXPECT_EQ(paperworkDateFor(today, today), today);                // today's visit: today
    EXPECT_EQ(paperworkDateFor(QDate(2026, 12, 22), today), QDate(2026, 12, 21));
    EXPECT_EQ(paperworkDateFor(QDate(2027, 3, 15), today), QDate(2027, 3, 14));
}

TEST(CompletionRequests, FollowUpBodiesKeepTheirKeysAndDropIdsThatAreNotNumbers) {
    const ScheduledActivity activity = ScheduledActivity::fromJson(
        Json::parse(R"({"id": "a1", "company_id": "co1", "type": "leak_check", "project_id": "p1"})"));
    FollowUpForm form{QStringLiteral("  Fix the valve "),
                      QStringLiteral(" Leaks again \n"),
                      {"7", "x9", " 12"},
                      QDate(2026, 12, 24),
                      QStringLiteral("urgent")};
    EXPECT_EQ(
        QString::fromStdString(followUpTaskBody(activity, form).dump()),
        R"({"title":"Fix the valve","description":"Leaks again","priority":"urgent","status":"pending",)"
        R"("source_type":"manual","source_action":"follow_up","project_id":"p1","assigned_to_ids":[7,12],)"
        R"("due_date":"2026-12-24","metadata":{"activity_id":"a1","activity_type":"leak_check",)"
        R"("activity_title":"leak_check"}})");
    form.problem = QStringLiteral("   ");
    form.assigneeIds = {"x"};
    form.dueDate.reset();
    EXPECT_EQ(QString::fromStdString(followUpTaskBody(piecesActivity(), form).dump()),
              R"({"title":"Fix the valve","priority":"urgent","status":"pending","source_type":"manual",)"
              R"("source_action":"follow_up","project_id":"p1","assigned_to_ids":[],)"
              R"("metadata":{"activity_id":"a1","activity_type":"repair","activity_title":"repair"}})");
    EXPECT_EQ(QString::fromStdString(returnVisitBody("p1", QDate(2026, 12, 21), "Leaks", {"7"}).dump()),
              R"({"project_id":"p1","type":"repair","scheduled_date":"2026-12-21","status":"scheduled",)"
              R"("notes":"Leaks","participant_ids":[7],"force_schedule":true})");
    EXPECT_EQ(QString::fromStdString(paperworkReleaseBody("p1", QDate(2026, 12, 18), "Fix", "Leaks").dump()),
              R"({"project_id":"p1","type":"paperwork_released","scheduled_date":"2026-12-18",)"
              R"("status":"scheduled","notes":"Fix\n\nLeaks","force_schedule":true})");
    EXPECT_EQ(repairNoteText("New seal", QDate(2025, 3, 7)), "\u2014 Repair (07/03/2025) \u2014\nNew seal");
}

TEST(ActivityCancellation, TheReasonIsTrimmedLimitedAndBackingOutGivesNone) {
    ActivityCancellationDialog dialog;
    dialog.reasonField()->setPlainText(QStringLiteral("   "));
    EXPECT_EQ(dialog.reason(), "");  // a confirmed cancellation without a reason
    dialog.reasonField()->setPlainText(QString(300, u'a'));
    EXPECT_EQ(dialog.reasonField()->toPlainText().size(), ActivityCancellationDialog::kMaxReasonLength);
    dialog.reasonField()->setPlainText(QStringLiteral("  Client away \n"));
    EXPECT_EQ(dialog.reason(), "Client away");

    QWidget host;
    host.show();
    for (const bool confirm : {false, true}) {
        QTimer::singleShot(50, [confirm] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<ActivityCancellationDialog*>(w)) {
                    d->reasonField()->setPlainText(QStringLiteral(" late "));
                    confirm ? d->accept() : d->reject();
                }
        });
        const std::optional<QString> answer = QCoro::waitFor(showActivityCancellationDialog(&host));
        EXPECT_EQ(answer, confirm ? std::optional<QString>("late") : std::nullopt);
    }
}

TEST(SignaturePadExport, ThePictureCoversTheStrokesPlusThreePixels) {
    SignaturePad pad;
    pad.resize(600, 200);
    EXPECT_EQ(pad.toPng(), std::nullopt);
    pad.addStroke(QPolygonF{QPointF(100, 50), QPointF(140, 70)});
    pad.addStroke(QPolygonF{QPointF(120, 90)});
    const std::optional<QByteArray> png = pad.toPng();
    ASSERT_TRUE(png);
    QImage image;
    ASSERT_TRUE(image.loadFromData(*png, "PNG"));
    EXPECT_EQ(image.size(), QSize(46, 46));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::black));  // the first point, 3 pixels in
    // Where on the pad the customer signed does not change the picture.
    SignaturePad moved;
    moved.addStroke(QPolygonF{QPointF(10, 5), QPointF(50, 25)});
    moved.addStroke(QPolygonF{QPointF(30, 45)});
    EXPECT_EQ(moved.toPng(), png);
}

TEST(CustomerSignatureCardSaving, AFailedSaveKeepsThePadAndTheNameAndASaveLeavesCapture) {
    bool fail = true;
    QStringList saved;
    CustomerSignatureCardOptions options;
    options.canCollect = true;
    options.startCapturing = true;
    options.initialCustomerName = QStringLiteral("Ana");
    options.onSave = [&](QString dataUrl, QString name) -> QCoro::Task<> {
        if (fail) throw std::runtime_error("offline");
        saved << dataUrl.left(22) << name;
        co_return;
    };
    CustomerSignatureCard card(options);
    ASSERT_TRUE(card.isCapturing());
    card.nameField()->setText(QStringLiteral("  Ana Lima "));
    card.pad()->addStroke(QPolygonF{QPointF(1, 1), QPointF(20, 20)});
    QCoro::waitFor(card.save());
    EXPECT_TRUE(card.isCapturing());
    EXPECT_FALSE(card.pad()->isEmpty());
    EXPECT_EQ(card.nameField()->text(), "  Ana Lima ");
    fail = false;
    QCoro::waitFor(card.save());
    EXPECT_FALSE(card.isCapturing());
    EXPECT_EQ(saved, (QStringList{"data:image/png;base64,", "Ana Lima"}));

    // A name of spaces saves nothing.
    CustomerSignatureCard blank(options);
    blank.nameField()->setText(QStringLiteral("   "));
    blank.pad()->addStroke(QPolygonF{QPointF(1, 1)});
    QCoro::waitFor(blank.save());
    EXPECT_TRUE(blank.isCapturing());
    EXPECT_EQ(saved.size(), 2);
}

TEST(CustomerSignatureCardShowing, StoredSignaturesShowTheirNameAndLocalTime) {
    const test::TimeZoneGuard zone{"America/Sao_Paulo"};
    EXPECT_EQ(CustomerSignatureCard::formatSignedAt(*DateTime::utc(2025, 3, 5, 17, 7)),
              "03/05/2025 at 14:07");
    CustomerSignatureCardOptions options;
    options.signature = QStringLiteral("not an image");
    options.startCapturing = true;
    options.canCollect = true;
    CustomerSignatureCard card(options);
    EXPECT_FALSE(card.isCapturing());  // a stored signature opens on its view
    EXPECT_EQ(test::findByName<QLabel>(&card, "signerName")->text(), "Customer");
    EXPECT_EQ(test::findByName(&card, "signedAt"), nullptr);
    options.signature.reset();
    options.canCollect = false;
    CustomerSignatureCard empty(options);
    EXPECT_EQ(test::findByName(&empty, "collectSignatureButton"), nullptr);
}

class CompletionSheetsTest : public test::CrmStateTest {
protected:
    QStringList writes() const {
        QStringList out;
        for (const auto& request : backend->requests())
            if (request.method != "GET")
                out << QString::fromLatin1(request.method) + ' ' + QUrl(request.path).path();
        return out;
    }
};

TEST_F(CompletionSheetsTest, TheSignOffFormKeepsItsChoicesConsistentAndSendsOnlyWhatApplies) {
    backend->on("POST", "/api/v1/install-sign-offs/so1/sign",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "so1"}}}}));
    InstallSignOff signOff;
    signOff.id = QStringLiteral("so1");
    signOff.scheduledActivityId = QStringLiteral("a1");
    InstallSignOffFormSheet form(*container, signOff, nullptr);
    EXPECT_EQ(test::findByName(&form, "signOffNumber"), nullptr);
    form.setDecision(QStringLiteral("rejected"));
    EXPECT_FALSE(form.satisfied());
    form.reasonField()->setPlainText(QStringLiteral("Scratched door"));
    form.setSatisfied(true);  // ticking satisfaction accepts and clears the reason
    EXPECT_EQ(form.decision(), "accepted");
    EXPECT_EQ(form.reasonField()->toPlainText(), "");
    form.setDecision(QString());
    EXPECT_TRUE(form.satisfied());
    QCoro::waitFor(form.submit());
    EXPECT_TRUE(writes().isEmpty());  // no decision: a warning, nothing sent
    form.setDecision(QStringLiteral("accepted"));
    QCoro::waitFor(form.submit());
    EXPECT_TRUE(writes().isEmpty());  // no signature yet
    form.setSignature(QStringLiteral("data:image/png;base64,AAAA"), QStringLiteral("Ana"));
    QCoro::waitFor(form.submit());
    ASSERT_EQ(writes(), QStringList{"POST /api/v1/install-sign-offs/so1/sign"});
    const QJsonObject body = QJsonDocument::fromJson(backend->requests().last().body).object();
    EXPECT_EQ(body.value("acceptance_type"), "accepted");
    EXPECT_EQ(body.value("name"), "Ana");
    EXPECT_EQ(body.value("satisfaction_confirmed"), true);
    EXPECT_FALSE(body.contains("rejection_reason"));
}

TEST_F(CompletionSheetsTest, ASecondConfirmReusesTheTaskAndSendsOnlyThePhotosNotYetSent) {
    const test::FakeClock clock{QDateTime(QDate(2026, 12, 18), QTime(10, 0))};  // a Friday
    backend->on("POST", "/api/v1/tasks",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "t5"}, {"company_id", "co1"}}}}));
    backend->on(
        "POST", "/api/v1/tasks/t5/photos",
        QList<Answer>{Answer::error(500, "disk full"),
                      Answer::json(QJsonObject{{"data", QJsonObject{{"id", "t5"}, {"company_id", "co1"}}}})});
    backend->on("POST", "/api/v1/activities",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "r1"}, {"company_id", "co1"}}}}));
    ActivityCompletionDialog dialog(*container, piecesActivity(), true);
    dialog.chooseAllGood(false);
    dialog.problemField()->setPlainText(QStringLiteral("Valve still drips"));
    dialog.addPhotos({{test::encodedImage(), QStringLiteral("/home/crew/before.png")}});
    dialog.setReturnVisit(true);
    EXPECT_EQ(dialog.returnDate(), QDate(2026, 12, 21));  // Friday: the following Monday
    QCoro::waitFor(dialog.confirm());
    EXPECT_FALSE(dialog.result());  // the upload failed: the dialog stays open
    dialog.addPhotos({{test::encodedImage(), QStringLiteral("after.png")}});
    QCoro::waitFor(dialog.confirm());
    EXPECT_EQ(writes(), (QStringList{"POST /api/v1/tasks", "POST /api/v1/tasks/t5/photos",
                                     "POST /api/v1/tasks/t5/photos", "POST /api/v1/activities"}));
    const QList<test::RecordedRequest> uploads = backend->requestsTo("POST", "/api/v1/tasks/t5/photos");
    ASSERT_EQ(uploads.size(), 2);
    // The failed upload sent nothing, so the retry carries both pictures, to the same task.
    EXPECT_TRUE(uploads[1].body.contains("after.png"));
    EXPECT_TRUE(uploads[1].body.contains("before.png"));
    EXPECT_FALSE(uploads[1].body.contains("/home/crew"));  // only the file's own name travels
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->followUpTaskId, "t5");
}

TEST_F(CompletionSheetsTest, ARepairSaveStopsAtTheFailedPhotoAndTheRetrySendsOnlyTheRest) {
    const test::FakeClock clock{QDateTime(QDate(2025, 3, 7), QTime(10, 0))};
    const QJsonObject photo{
        {"id", "ph"}, {"activity_id", "a1"}, {"type", "after"}, {"path", "https://x.test/p"}};
    backend->on("POST", "/api/v1/activities/a1/photos",
                QList<Answer>{Answer::json(QJsonObject{{"data", photo}}), Answer::error(500, "disk full"),
                              Answer::json(QJsonObject{{"data", photo}}),
                              Answer::json(QJsonObject{{"data", photo}})});
    backend->on("POST", "/api/v1/activities/a1/internal-notes",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "n1"}, {"activity_id", "a1"}}}}));
    RepairDocumentationSheet sheet(*container, piecesActivity(), nullptr);
    sheet.addPhotos({{test::encodedImage(), "one.png"},
                     {test::encodedImage(), "two.png"},
                     {test::encodedImage(), "three.png"}});
    sheet.notesField()->setPlainText(QStringLiteral("  New seal  "));
    QCoro::waitFor(sheet.save());
    EXPECT_EQ(writes(), QStringList(2, "POST /api/v1/activities/a1/photos"));  // the third and the note wait
    QCoro::waitFor(sheet.save());
    const QList<test::RecordedRequest> uploads = backend->requestsTo("POST", "/api/v1/activities/a1/photos");
    ASSERT_EQ(uploads.size(), 4);
    EXPECT_TRUE(uploads[2].body.contains("two.png"));
    EXPECT_TRUE(uploads[3].body.contains("three.png"));
    const QList<test::RecordedRequest> notes =
        backend->requestsTo("POST", "/api/v1/activities/a1/internal-notes");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].body.contains("\u2014 Repair (07/03/2025) \u2014\nNew seal"));
}

TEST_F(CompletionSheetsTest, TheStageStepSendsNoStageWhenUnchanged) {
    ActivityCompletionDialog off(*container, piecesActivity(), false);
    off.chooseAllGood(true);
    ASSERT_TRUE(off.result());
    EXPECT_EQ(*off.result(), ActivityCompletionResult{});
    backend->on("GET", "/api/v1/kanban-stages", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    ActivityCompletionDialog on(
        *container,
        piecesActivity(
            R"(, "project": {"id": "p1", "company_id": "co1", "client_id": "c1", "stage": "installation"})"),
        true);
    on.chooseAllGood(true);
    EXPECT_EQ(on.step(), 1);
    QCoro::waitFor(on.confirm());
    ASSERT_TRUE(on.result());
    EXPECT_EQ(on.result()->projectStage, std::nullopt);
}

}  // namespace
}  // namespace hm
