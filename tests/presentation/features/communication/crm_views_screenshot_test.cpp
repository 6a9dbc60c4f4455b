#include "data/state/crm/crm_state_fixture.h"

#include <QLineEdit>
#include <QTabBar>
#include <tuple>

#include "core/time/clock.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/features/communication/email_log_section.h"
#include "presentation/features/contracts/contract_detail_screen.h"
#include "presentation/features/reminders/reminders_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// Pictures of the CRM's mail, reminder and contract views over realistic records, written only when
// HM_SCREENSHOT_DIR names a folder.
class CrmViewsScreenshotTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir_ = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        CrmStateTest::SetUp();
    }
    void shoot(QWidget* widget, const QString& name) {
        test::waitUntil([] { return false; }, 400);
        test::grabToPng(widget, dir_ + QLatin1Char('/') + name);
    }
    QString dir_;
};

QJsonObject mail(const QString& id, const QString& type, const QString& status, const QString& subject,
                 const QJsonObject& extra = {}) {
    QJsonObject json{{"id", id},
                     {"recipient_email", "ann.lee@example.com"},
                     {"subject", subject},
                     {"type", type},
                     {"status", status},
                     {"resendable", true},
                     {"created_at", "2026-03-02T14:05:00Z"},
                     {"sent_at", "2026-03-02T14:06:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) json.insert(it.key(), it.value());
    return json;
}

TEST_F(CrmViewsScreenshotTest, MailReminderAndContractViews) {
    backend->on(
        "GET", "/api/v1/email-logs",
        Answer::json(QJsonObject{
            {"data",
             QJsonArray{mail("e1", "quote", "sent", "Estimate #1042 for your kitchen",
                             {{"metadata", QJsonObject{{"attachments", QJsonArray{"a.pdf", "b.pdf"}}}}}),
                        mail("e2", "custom", "sent", "Install date confirmed",
                             {{"metadata", QJsonObject{{"sent_by_user_name", "Rita Gomes"}}}}),
                        mail("e3", "magic_link", "failed", "",
                             {{"error_message", "Mailbox unavailable: 550 user unknown"}}),
                        mail("e4", "reminder", "queued", "Your measurement visit tomorrow")}}}));
    backend->on(
        "GET", "/api/v1/clients/:id/audit-logs",
        Answer::json(QJsonObject{
            {"data",
             QJsonArray{QJsonObject{{"id", "a1"},
                                    {"event", "updated"},
                                    {"subject_type", "Client"},
                                    {"subject_label", "Ann Lee"},
                                    {"causer_name", "Rita Gomes"},
                                    {"created_at", "2026-03-01T09:00:00Z"},
                                    {"properties",
                                     QJsonObject{{"attributes", QJsonObject{{"billing_email", "ann@x.io"}}},
                                                 {"old", QJsonObject{{"billing_email", QJsonValue()}}}}}},
                        QJsonObject{{"id", "a2"},
                                    {"event", "created"},
                                    {"subject_type", "Project"},
                                    {"subject_label", "Kitchen remodel"},
                                    {"created_at", "2026-02-27T16:30:00Z"}}}}}));
    EmailLogSection jobSection(*container, QStringLiteral("j1"), std::nullopt);
    jobSection.resize(720, 520);
    jobSection.show();
    shoot(&jobSection, "email_log_section.png");
    EmailLogSection clientSection(*container, std::nullopt, QStringLiteral("c1"));
    clientSection.resize(720, 480);
    clientSection.show();
    shoot(&clientSection, "client_activity.png");

    backend->on("GET", "/api/v1/workflow-email-templates",
                Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "t1"},
                                                                         {"name", "Follow-up"},
                                                                         {"slug", "f"},
                                                                         {"subject", "Hi"},
                                                                         {"body_html", "<p>Hi</p>"}}}}}));
    backend->on(
        "GET", "/api/v1/companies/:id/settings/email-template/wrapper",
        Answer::json(QJsonObject{
            {"data",
             QJsonObject{
                 {"html",
                  "<html><head></head><body style=\"background:#eef1f4;margin:0\"><table "
                  "width=\"100%\"><tr><td align=\"center\">"
                  "<table width=\"600\" style=\"background:#fff\"><tr><td "
                  "style=\"background:#1E5DA3;color:#fff;padding:24px;font:bold 20px sans-serif\">Hollowmere "
                  "Stoneworks</td></tr>"
                  "<tr><td style=\"padding:24px;font:14px sans-serif\">__EMAIL_BODY_PLACEHOLDER__</td></tr>"
                  "<tr><td style=\"padding:16px;color:#667;font:12px sans-serif;border-top:1px solid "
                  "#dde\">12 Quarry Road · (555) 010-2030</td></tr></table>"
                  "</td></tr></table></body></html>"}}}}));
    QWidget window;
    window.resize(1400, 950);
    window.show();
    ComposeEmailRequest request;
    request.projectId = QStringLiteral("j1");
    request.recipient = QStringLiteral("ann.lee@example.com");
    request.subject = QStringLiteral("Your countertop installation");
    request.initialBody = QStringLiteral("<p>Hi Ann,</p><p>Your install is booked for Tuesday at 9:00.</p>");
    for (const auto& [id, name, size] : {std::tuple{"f1", "Kitchen layout.pdf", "1.2 MB"},
                                         std::tuple{"f2", "Quartz sample.jpg", "640 KB"}}) {
        ProjectFile file;
        file.id = QString::fromLatin1(id);
        file.name = QString::fromLatin1(name);
        file.humanSize = QString::fromLatin1(size);
        request.initialAttachments.append(file);
    }
    ComposeEmailDialog* dialog = showComposeEmailDialog(&window, *container, request);
    dialog->bodyChanged(request.initialBody);
    shoot(dialog, "compose_email.png");
    delete dialog;

    const QDate today = Clock::instance().now().date();
    QJsonArray reminders;
    const struct {
        const char* id;
        const char* type;
        int offset;
        const char* status;
        const char* title;
    } rows[] = {{"r1", "follow_up", -2, "pending", "Call Ann about the sink cut-out"},
                {"r2", "production_deadline", 0, "pending", "Slab cutting must start"},
                {"r3", "quote_expiring", 0, "sent", "Estimate #1042 expires"},
                {"r4", "installation_reminder", 3, "pending", "Install at the Lee residence"}};
    for (const auto& row : rows)
        reminders.append(QJsonObject{
            {"id", row.id},
            {"company_id", "co1"},
            {"remindable_type", "App\\Models\\Project"},
            {"remindable_id", "j1"},
            {"type", row.type},
            {"remind_date", today.addDays(row.offset).toString(Qt::ISODate)},
            {"remind_time", "09:30"},
            {"status", row.status},
            {"title", row.title},
            {"message", "Confirm measurements and the edge profile with the client."},
            {"remindable", QJsonObject{{"id", "j1"}, {"type", "project"}, {"title", "Lee kitchen"}}}});
    backend->on("GET", "/api/v1/reminders", Answer::json(QJsonObject{{"data", reminders}}));
    RemindersScreen remindersScreen(*container);
    remindersScreen.resize(900, 760);
    remindersScreen.show();
    remindersScreen.applyFilters({});
    shoot(&remindersScreen, "reminders_today.png");
    remindersScreen.tabBar()->setCurrentIndex(2);
    shoot(&remindersScreen, "reminders_all.png");

    backend->on(
        "GET", "/api/v1/contracts/:id",
        Answer::json(QJsonObject{
            {"data",
             QJsonObject{{"id", "k1"},
                         {"project_id", "j1"},
                         {"client_id", "c1"},
                         {"company_id", "co1"},
                         {"number", "CT-2026-014"},
                         {"title", "Kitchen countertop agreement"},
                         {"status", "viewed"},
                         {"sent_at", "2026-03-02T14:06:00Z"},
                         {"viewed_at", "2026-03-03T08:12:00Z"},
                         {"client", QJsonObject{{"name", "Ann Lee"}, {"email", "ann.lee@example.com"}}},
                         {"body_html",
                          "<h2>Agreement</h2><p>The company installs the quartz countertops.</p>"
                          "<table><tr><th>Item</th><th>Price</th></tr><tr><td>Quartz</td><td>$4,200</td></"
                          "tr></table>"}}}}));
    ContractDetailScreen contract(*container, QStringLiteral("k1"));
    contract.resize(1200, 760);
    contract.show();
    shoot(&contract, "contract_detail.png");
    contract.resize(800, 900);
    shoot(&contract, "contract_detail_narrow.png");
}

}  // namespace
}  // namespace hm
