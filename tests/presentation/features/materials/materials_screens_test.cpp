#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/features/materials/company_equipment_screen.h"
#include "presentation/features/materials/equipment_form.h"
#include "presentation/features/materials/equipment_hours_form.h"
#include "presentation/features/materials/equipment_service_form.h"
#include "presentation/features/materials/job_materials_screen.h"
#include "presentation/features/materials/materials_l10n.h"
#include "presentation/features/materials/materials_text.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// A task without a result, awaited to its end (its failure, if any, surfaces in the test's result).
QCoro::Task<bool> materialsTaskDone(QCoro::Task<> task) {
    co_await std::move(task);
    co_return true;
}

// Saves a picture of the screen when HM_SCREENSHOT_DIR names a folder (for looking at the screens).
void shootMaterialsScreen(QWidget& screen, const QString& name) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

QJsonObject lastBody(test::FakeBackend& backend, const QByteArray& method, const QString& path) {
    const auto requests = backend.requestsTo(method, path);
    return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
}

class MaterialsScreens : public test::CrmStateTest {
protected:
    PageHandle recordingHandle() {
        PageHandle handle;
        handle.close = [this] { ++closed; };
        return handle;
    }
    int closed = 0;
};

TEST_F(MaterialsScreens, QuantitiesShowAsTheBoardMeansThem) {
    const struct {
        const char* json;
        const char* shown;
    } cases[] = {{"3.0", "3"},     {"2.25", "2.25"}, {"\"4\"", "4"}, {"null", "—"},
                 {"\"abc\"", "—"}, {"-1.5", "-1.5"}, {"0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(materialQty(Json::parse(c.json)), QString::fromUtf8(c.shown)) << c.json;
}

TEST_F(MaterialsScreens, TheTextTablesFollowTheLanguageOfAnyRegion) {
    const struct {
        const char* tag;
        const char* warehouse;
        const char* qr;
    } cases[] = {{"en", "In the shop", "QR code"},
                 {"pt-BR", "No galpão", "QR code"},
                 {"pt-PT", "No galpão", "QR code"},
                 {"es-MX", "En el galpón", "Código QR"},
                 {"fr", "In the shop", "QR code"}};
    for (const auto& c : cases) {
        const AppLocalizations l10n = AppLocalizations::forLanguageTag(QString::fromLatin1(c.tag));
        EXPECT_EQ(MaterialsL10n(l10n).mat("warehouse"), QString::fromUtf8(c.warehouse)) << c.tag;
        EXPECT_EQ(MaterialsL10n(l10n).mat("qr"), QString::fromUtf8(c.qr)) << c.tag;
    }
}

TEST_F(MaterialsScreens, EquipmentFormsSendTheirBodiesWithANewTokenEachAttempt) {
    backend->on("POST", "/api/v1/company-equipment",
                QList<Answer>{Answer::error(422, "Name is taken"),
                              Answer::json(QJsonObject{{"data", QJsonObject{}}})});
    EquipmentForm form(*container, "j1", recordingHandle());
    form.nameField()->setText("  Skid steer ");
    form.setOwnership("rented");
    test::runTask(materialsTaskDone(form.save()));
    EXPECT_EQ(form.errorText(), "A rental needs the day it goes back.");
    form.resize(800, 700);
    shootMaterialsScreen(form, "equipment_form_rented");
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/company-equipment").isEmpty());

    form.setRentalDue(QDate(2026, 4, 1));
    form.setOwnership("owned");  // the picked day belongs to the rental only
    form.costField()->setText("12.5");
    test::runTask(materialsTaskDone(form.save()));
    EXPECT_EQ(form.errorText(), "Name is taken");
    const QJsonObject first = lastBody(*backend, "POST", "/api/v1/company-equipment");
    form.onThisJob()->setChecked(false);
    form.costField()->setText("");
    test::runTask(materialsTaskDone(form.save()));
    const QJsonObject second = lastBody(*backend, "POST", "/api/v1/company-equipment");
    EXPECT_EQ(first.keys().first(), "client_token");
    EXPECT_EQ(first.value("name"), "Skid steer");
    EXPECT_EQ(first.value("ownership"), "owned");
    EXPECT_EQ(first.value("hourly_cost").toDouble(), 12.5);
    EXPECT_TRUE(first.value("rental_due_on").isNull());
    EXPECT_EQ(first.value("project_id"), "j1");
    EXPECT_NE(first.value("client_token"), second.value("client_token"));
    EXPECT_TRUE(second.value("hourly_cost").isNull());
    EXPECT_TRUE(second.value("project_id").isNull());
    EXPECT_EQ(closed, 1);

    backend->on("POST", "/api/v1/company-equipment/:id/hours",
                Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    EquipmentHoursForm hours(*container, "e1", "j1", recordingHandle());
    hours.hoursField()->clear();
    test::runTask(materialsTaskDone(hours.save()));
    const QJsonObject logged = lastBody(*backend, "POST", "/api/v1/company-equipment/e1/hours");
    EXPECT_EQ(logged.value("hours").toDouble(), 0.0);
    EXPECT_EQ(logged.value("project_id"), "j1");
    EXPECT_EQ(logged.value("worked_on"), calendar_day::ymd(Clock::instance().now().toLocalTime().date()));

    backend->on("POST", "/api/v1/company-equipment/:id/maintenance",
                Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    EquipmentServiceForm service(*container, "e1", recordingHandle());
    service.setDue(QDate(2026, 5, 2));
    for (const auto& [typed, sent] : {std::pair{"7.5", QJsonValue()}, std::pair{"30", QJsonValue(30)}}) {
        service.intervalField()->setText(typed);
        test::runTask(materialsTaskDone(service.save()));
        const QJsonObject body = lastBody(*backend, "POST", "/api/v1/company-equipment/e1/maintenance");
        EXPECT_EQ(body.value("due_on"), "2026-05-02");
        EXPECT_EQ(body.value("interval_days"), sent) << typed;
    }
}

TEST_F(MaterialsScreens, AnEquipmentAnswerWithoutItemsOffersARetryInsteadOfSpinning) {
    backend->on("GET", "/api/v1/company-equipment",
                QList<Answer>{Answer::json(QJsonObject{{"data", QJsonObject{{"job_costing", true}}}}),
                              Answer::json(QJsonObject{
                                  {"data", QJsonObject{{"items", QJsonArray{}}, {"job_costing", false}}}})});
    CompanyEquipmentScreen screen(*container, "j1", PageNavigator{});
    screen.resize(900, 700);
    screen.show();
    QLabel* error = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (error = screen.findChild<QLabel*>("equipmentError")); }));
    EXPECT_EQ(error->text(), "Could not load materials.");
    auto* retry = screen.findChild<QPushButton*>("equipmentRetry");
    ASSERT_TRUE(retry);
    retry->click();
    ASSERT_TRUE(test::waitUntil([&] { return screen.findChild<QLabel*>("equipmentEmpty") != nullptr; }));
    shootMaterialsScreen(screen, "equipment_empty");

    int asked = 0;
    screen.confirmJobCosting = [&](QWidget*) -> QCoro::Task<bool> {
        ++asked;
        co_return asked > 1;
    };
    backend->on("POST", "/api/v1/company-equipment/job-costing",
                Answer::json(QJsonObject{{"data", QJsonObject{}}}));
    test::runTask(materialsTaskDone(screen.setJobCosting(true)));
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/company-equipment/job-costing").isEmpty());
    EXPECT_FALSE(screen.jobCostSwitch()->isChecked());
    test::runTask(materialsTaskDone(screen.setJobCosting(true)));
    EXPECT_EQ(lastBody(*backend, "POST", "/api/v1/company-equipment/job-costing"),
              (QJsonObject{{"enabled", true}, {"confirmed_by_user", true}}));
    EXPECT_TRUE(screen.jobCostSwitch()->isChecked());
}

TEST_F(MaterialsScreens, TheBoardTiesOnlyALineWhoseTaskWasPicked) {
    const QJsonObject board{
        {"lines", QJsonArray{QJsonObject{
                      {"key", "L1"}, {"name", "Tile"}, {"late", true}, {"planned", 3.0}, {"task_id", "zz"}}}},
        {"tasks", QJsonArray{QJsonObject{{"id", "t1"}, {"name", "Set tile"}}}}};
    backend->on("GET", "/api/v1/projects/:id/material-board", Answer::json(QJsonObject{{"data", board}}));
    backend->on("POST", "/api/v1/projects/:id/material-board/links", Answer::error(422, "Task is closed"));
    JobMaterialsScreen screen(*container, "j1");
    screen.resize(900, 700);
    screen.show();
    ASSERT_TRUE(test::waitUntil([&] { return screen.findChild<QLabel*>("materialLate") != nullptr; }));
    shootMaterialsScreen(screen, "job_materials");
    test::runTask(materialsTaskDone(screen.tie("L1")));
    EXPECT_TRUE(backend->requestsTo("POST", "/api/v1/projects/j1/material-board/links").isEmpty());
    screen.chooseTask("L1", "t1");
    test::runTask(materialsTaskDone(screen.tie("L1")));
    const QJsonObject body = lastBody(*backend, "POST", "/api/v1/projects/j1/material-board/links");
    EXPECT_EQ(body.value("line_key"), "L1");
    EXPECT_EQ(body.value("schedule_task_id"), "t1");
    EXPECT_FALSE(body.value("client_token").toString().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return screen.findChild<QLabel*>("materialsError") != nullptr; }));
    EXPECT_EQ(screen.findChild<QLabel*>("materialsError")->text(), "Task is closed");
}

}  // namespace
}  // namespace hm
