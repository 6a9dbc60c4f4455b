#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/crm/project_inventory_item.h"
#include "data/models/project/company_files.h"
#include "data/models/project/contract.h"
#include "data/models/project/company_form_document.h"
#include "data/models/project/contract_template.h"
#include "data/models/project/crm_workflow_settings.h"
#include "data/models/project/install_sign_off.h"
#include "data/models/project/install_sign_off_template.h"
#include "data/models/project/job_workflow_settings.h"
#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/project/kanban_field_style.h"
#include "data/models/project/project_activity.h"
#include "data/models/project/project_checklist.h"
#include "data/models/project/project_details_bundle.h"
#include "data/models/project/project_estimate.h"
#include "data/models/project/project_file.h"
#include "data/models/project/stage_update_result.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(ProjectChecklist, ReadinessForProduction) {
    struct Case {
        const char* fields;
        bool ready;
    };
    const Case cases[] = {
        {"", false},
        {R"("deposit_received": true, "stock_material": true)", true},
        {R"("ignored_items": {"deposit_received": {}}, "material_received": true, "tearout_required": true,
            "tearout_completed": true)",
         true},
        {R"("deposit_received": true, "material_received": true, "tearout_required": true)", false},
        {R"("deposit_received": true, "material_received": true, "tearout_required": true,
            "ignored_items": {"tearout_completed": {"ignored_by_id": 3}})",
         true},
        {R"("deposit_received": true, "material_received": true, "material_ordered": false,
            "custom_items": [{"id": "i", "name": "n"}])",
         true},
        {R"("deposit_received": true, "ignored_items": {})", false},
        {R"("material_received": true, "ignored_items": {"Deposit_Received": {}})", false},
    };
    for (const auto& c : cases) {
        const auto checklist = ProjectChecklist::fromJson(Json::parse(
            std::string(R"({"id": "k", "project_id": "p")") + (*c.fields ? ", " : "") + c.fields + "}"));
        EXPECT_EQ(checklist.isReadyForProduction(), c.ready) << c.fields;
    }
}

TEST(ProjectChecklist, ReadingRulesAndRoundTrip) {
    const auto c =
        ProjectChecklist::fromJson(parse(R"({"id": "k", "project_id": "p", "deposit_amount": " 300 ",
        "deposit_received_by_id": 17, "sqft": 42, "room_type": "bar", "ignored_items": {"deposit_received": {}},
        "custom_items": [{"id": "i", "name": "n", "deadline": "2024-05-01", "completed_at": "2024-05-02T10:00:00Z",
                          "options": ["a", "b"]}],
        "item_assignees": {"i": {"id": "u"}},
        "history": [{"id": "h", "field_name": "f", "field_label": "F", "new_value": true,
                     "changed_at": "2024-05-01T00:00:00Z", "changed_by_name": "Al"}]})"));
    EXPECT_EQ(c.depositAmount, 300.0);
    EXPECT_EQ(c.depositReceivedById, QStringLiteral("17"));
    EXPECT_EQ(c.roomType, RoomType::bar);
    EXPECT_TRUE(c.isFixedItemIgnored(QStringLiteral("deposit_received")));
    EXPECT_EQ((*c.customItems)[0].deadline, QStringLiteral("2024-05-01"));
    EXPECT_EQ((*c.history)[0].changedById, QString());
    EXPECT_FALSE((*c.history)[0].oldValue);
    EXPECT_EQ(test::roundTrip(c), c);
    EXPECT_EQ(ProjectChecklist::fromJson(parse(R"({"id": "k", "project_id": "p", "deposit_amount": "n/a"})"))
                  .depositAmount,
              std::nullopt);

    struct Case {
        const char* fields;
        std::string error;
    };
    const Case cases[] = {
        {R"("ignored_items": [])", "ignored_items: expected an object, found an array"},
        {R"("sqft": "42")", "sqft: expected a number, found text"},
        {R"("room_type": "garage")",
         "room_type: `garage` is not one of the supported values: kitchen, bathroom, laundry, bar, outdoor, "
         "office, other"},
        {R"("item_assignees": {"i": {"id": 5}})", "item_assignees.i.id: expected text, found an integer"},
        {R"("history": [{"id": "h", "field_name": "f", "field_label": "F", "changed_at": "2024-05-01",
            "changed_by_name": "A"}])",
         "history[0].new_value: a value is required"},
        {R"("deposit_received": 1)", "deposit_received: expected a boolean, found an integer"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(readError<ProjectChecklist>(
                      Json::parse(std::string(R"({"id": "k", "project_id": "p", )") + k.fields + "}")),
                  k.error)
            << k.fields;
}

TEST(ProjectFiles, TreesAndOverview) {
    const auto empty = ProjectFilesResponse::fromJson(Json::object());
    EXPECT_TRUE(empty.folders.empty() && empty.files.empty());
    const auto tree =
        ProjectFilesResponse::fromJson(parse(R"({"folders": [{"id": "f1", "name": "A", "order": 2.0,
        "children": [{"id": "f2", "name": "B", "children": [{"id": "f3", "name": "C"}]}],
        "files": [{"id": "x", "name": "n", "original_name": "o", "url": "u", "size": 1536.9, "folder_id": 42,
                   "file_type": null, "uploader": {"id": 3, "name": "Al"}}]}]})"));
    const auto& folder = tree.folders[0];
    EXPECT_EQ(folder.order, 2);
    EXPECT_EQ(folder.children[0].children[0].name, QStringLiteral("C"));
    EXPECT_EQ(folder.files[0].size, 1536);
    EXPECT_EQ(folder.files[0].folderId, QStringLiteral("42"));
    EXPECT_EQ(folder.files[0].fileType, ProjectFileType::other);
    EXPECT_TRUE(folder.files[0].toJson()["tags"].is_null());
    EXPECT_TRUE(folder.children[0].children[0].toJson()["children"].is_array());
    EXPECT_EQ(test::roundTrip(tree), tree);
    EXPECT_EQ(readError<ProjectFile>(
                  R"({"id": "x", "name": "n", "original_name": "o", "url": "u", "file_type": "video"})"),
              "file_type: `video` is not one of the supported values: image, document, spreadsheet, pdf, "
              "cad, archive, other");
    const auto overview = CompanyFilesResponse::fromJson(Json::object());
    EXPECT_EQ(overview.companyAssetsHuman, QStringLiteral("0 B"));
    EXPECT_EQ(readError<CompanyFilesResponse>(R"({"projects": [{"project_id": 42}]})"),
              "projects[0].project_id: expected text, found an integer");
}

TEST(WorkflowSettings, DefaultsAndRoundTrip) {
    const auto job = JobWorkflowSettings::fromJson(Json::object());
    EXPECT_FALSE(job.autoScheduleRules.enabled);
    EXPECT_EQ(job.autoScheduleRules.templateToFabricationDays, 7);
    EXPECT_EQ(job.autoScheduleRules.fabricationToInstallDays, 3);
    EXPECT_EQ(test::roundTrip(job), job);
    const auto full =
        JobWorkflowSettings::fromJson(parse(R"({"auto_schedule_rules": {"template_to_fabrication_days": 5.8},
        "custom_stages": [{"id": "s", "name": "S", "color": "#fff", "order": 1}],
        "checklist_templates": {"Prep": ["a", "b"]}, "checklist_item_styles": {"Prep": {"a": {"icon": "x"}}}})"));
    EXPECT_EQ(full.autoScheduleRules.templateToFabricationDays, 5);
    EXPECT_EQ(test::roundTrip(full), full);
    EXPECT_EQ(readError<JobWorkflowSettings>(R"({"checklist_templates": {"Prep": [1]}})"),
              "checklist_templates.Prep[0]: expected text, found an integer");
    const auto crm = CrmWorkflowSettings::fromJson(parse(R"({"automatic_transitions": {"quote_sent": {}}})"));
    const auto& rule = crm.automaticTransitions.at(QStringLiteral("quote_sent"));
    EXPECT_TRUE(rule.enabled);
    EXPECT_EQ(
        rule.toJson(),
        parse(R"({"enabled": true, "from_slug": null, "to_slug": null, "require_confirmation": false})"));
    EXPECT_EQ(test::roundTrip(crm), crm);
}

TEST(CardPreferences, FieldsStylesAndApply) {
    EXPECT_EQ(KanbanCardFieldPref::fromJson(
                  parse(R"({"key": "k", "zone": "header", "visible": true, "order": 2.9})"))
                  .order,
              2);
    EXPECT_EQ(readError<KanbanCardFieldPref>(R"({"key": "k", "zone": "z", "order": 1})"),
              "visible: a value is required");
    const auto plain = KanbanFieldStyle::fromJson(Json::object());
    EXPECT_TRUE(plain.isDefault());
    EXPECT_EQ(plain.toJson(),
              parse(R"({"sizeScale": "default", "colorHex": null, "weight": null, "bgHex": null})"));
    struct Hex {
        const char* text;
        std::optional<quint32> color;
    };
    for (const auto& h :
         {Hex{"#4CAF50", 0xFF4CAF50}, Hex{"#4caf50", 0xFF4CAF50}, Hex{"#4CAF5", std::nullopt},
          Hex{"4CAF50", std::nullopt}, Hex{"#4CAF50 ", std::nullopt}, Hex{"#GGGGGG", std::nullopt}})
        EXPECT_EQ(KanbanFieldStyle::hexToColor(QString::fromUtf8(h.text)), h.color) << h.text;
    auto style = [](const char* json) { return KanbanFieldStyle::fromJson(Json::parse(json)); };
    const CardTextStyle base{12.0, 0xFF000000u, 400};
    const auto big = applyKanbanFieldStyle(base, style(R"({"sizeScale": "xlarge", "weight": "bold"})"));
    EXPECT_EQ(big, (CardTextStyle{18.0, 0xFF000000u, 700}));
    EXPECT_EQ(applyKanbanFieldStyle(
                  base, style(R"({"sizeScale": "huge", "weight": "heavy", "colorHex": "4CAF50"})")),
              (CardTextStyle{24.0, 0xFF000000u, 400}));
    EXPECT_EQ(applyKanbanFieldStyle(CardTextStyle{}, style(R"({"sizeScale": "large"})")).fontSize, 17.5);
    EXPECT_EQ(applyKanbanFieldStyle(CardTextStyle{}, style("{}")).fontSize, 14.0);
    EXPECT_EQ(applyKanbanFieldStyle(base, std::nullopt), base);
}

TEST(ProjectActivity, TypesAndMetadata) {
    const auto a = ProjectActivity::fromJson(parse(R"({"type": "note", "title": "t", "metadata": []})"));
    EXPECT_EQ(a.id, QString());
    EXPECT_TRUE(a.metadata.isObject());
    EXPECT_TRUE(a.toJson()["created_at"].is_null());
    EXPECT_EQ(test::roundTrip(a), a);
    EXPECT_EQ(ProjectActivity::fromJson(parse(R"({"type": "note", "title": "t", "user_id": 7})")).userId,
              QStringLiteral("7"));
    EXPECT_EQ(readError<ProjectActivity>(R"({"type": "stage_changed", "title": "t"})").substr(0, 40),
              "type: `stage_changed` is not one of the ");
    EXPECT_EQ(readError<ProjectActivity>(R"({"type": "NOTE", "title": "t"})").substr(0, 20),
              "type: `NOTE` is not ");
}

TEST(ProjectSummaryAndBundle, Readers) {
    EXPECT_TRUE(ProjectSummary::fromJson(parse(R"({"stage_warnings": null, "quotes_count": 3.5})"))
                    .stageWarnings.empty());
    EXPECT_EQ(readError<ProjectSummary>(R"({"quotes_count": "3"})"),
              "quotes_count: expected a number, found text");
    const auto w = StageWarning::fromJson(Json::object());
    EXPECT_FALSE(w.met || w.skipped || w.reqKey);
    const auto bundle = ProjectDetailsBundle::fromJson(parse(R"({"project": {"id": "p", "company_id": "c"},
        "summary": {}})"));
    EXPECT_TRUE(bundle.activities.empty() && bundle.quotes.empty());
    EXPECT_EQ(readError<ProjectDetailsBundle>(R"({"project": {"id": "p", "company_id": "c"}})"),
              "summary: a value is required");
    EXPECT_EQ(readError<ProjectDetailsBundle>(R"({"drawings": {}})"),
              "drawings: expected an array, found an object");
    EXPECT_FALSE(StageUpdateResult::fromJson(Json::object()).hasResults());
    const auto moved = StageUpdateResult::fromJson(parse(R"({"action_results": [{"status": "skipped"}]})"));
    EXPECT_TRUE(moved.hasResults() && moved.actionResults[0].isSkipped());
}

TEST(ContractsAndSignOffs, Readers) {
    const char* contract =
        R"({"id": "c", "company_id": "co", "project_id": "p", "client_id": "k", "title": "t",
        "body_html": "<p>", )";
    EXPECT_EQ(Contract::fromJson(Json::parse(std::string(contract) + R"("x": 1})")).status,
              QStringLiteral("draft"));
    EXPECT_EQ(readError<Contract>(Json::parse(std::string(contract) + R"("updated_at": "later"})")),
              "updated_at: invalid date format: later");
    EXPECT_EQ(readError<Contract>(
                  R"({"id": "c", "project_id": "p", "client_id": "k", "title": "t", "body_html": "b"})"),
              "company_id: a value is required");
    EXPECT_EQ(readError<ContractTemplate>(
                  R"({"id": "t", "name": "n", "slug": "s", "body_html": "b", "sort_order": 1.0})"),
              "sort_order: expected a whole number, found a real number");
    const auto t = ContractTemplate::fromJson(parse(R"({"id": "t", "name": "n", "slug": "s", "body_html": "b",
        "available_variables": [1, "x"]})"));
    EXPECT_EQ(t.toJson(), parse(R"({"name": "n", "body_html": "b", "is_active": true, "sort_order": 0})"));
    EXPECT_EQ(readError<ContractTemplate>(R"({"id": "t", "name": "n", "slug": "s", "body_html": "b",
        "available_variables": "x"})"),
              "available_variables: expected an array, found text");
    EXPECT_EQ(CompanyFormDocument::fromJson(parse(R"({"size": 1536.7})")).name, QStringLiteral("Form"));

    auto signOff = [](const char* fields) {
        return InstallSignOff::fromJson(Json::parse(
            std::string(R"({"title": "t", "body_html": "b", "activity_file_id": 55, )") + fields + "}"));
    };
    const auto s = signOff(R"("acceptance_type": "rejected", "status": "signed")");
    EXPECT_TRUE(s.isRejected());
    EXPECT_EQ(s.clientId, QStringLiteral("null"));
    EXPECT_EQ(s.activityFileId, QStringLiteral("55"));
    EXPECT_EQ(s.toJson().size(), 32u);
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_TRUE(signOff(R"("status": "rejected")").isRejected());
    EXPECT_FALSE(signOff(R"("acceptance_type": "Rejected")").isRejected());
    const auto tpl = InstallSignOffTemplate::fromJson(parse(R"({"name": "n", "slug": "s", "body_html": "b",
        "sort_order": "3"})"));
    EXPECT_EQ(tpl.sortOrder, 3);
    EXPECT_FALSE(tpl.availableVariables);
    EXPECT_TRUE(tpl.toJson()["available_variables"].is_null());
}

TEST(EstimatesAndInventory, LenientReaders) {
    const auto e = ProjectEstimate::fromJson(parse(R"({"subtotal": "1200.50", "tax": "n/a", "number": 77,
        "line_items": [{"a": 1}, 2, "x"], "valid_until": "soon", "sent_at": "2024-05-01",
        "quick_books_mapping": null, "quickBooksMapping": {"quickbooks_estimate_id": 881}})"));
    EXPECT_EQ(e.subtotal, 1200.5);
    EXPECT_EQ(e.tax, 0.0);
    EXPECT_EQ(e.currency, QStringLiteral("USD"));
    EXPECT_EQ(e.status, QStringLiteral("draft"));
    EXPECT_EQ(e.number, QStringLiteral("77"));
    EXPECT_EQ(e.lineItems.size(), 1u);
    EXPECT_FALSE(e.validUntil);
    EXPECT_TRUE(e.sentAt);
    EXPECT_EQ(e.quickbooksEstimateId, QStringLiteral("881"));
    EXPECT_FALSE(ProjectEstimate::fromJson(parse(R"({"quick_books_mapping": [1]})")).quickbooksEstimateId);
    const auto item = ProjectInventoryItem::fromJson(parse(R"({"quantity": "many"})"));
    EXPECT_EQ(item.status, QStringLiteral("need_to_order"));
    EXPECT_EQ(item.type, QStringLiteral("other"));
    EXPECT_EQ(readError<ProjectInventoryItem>(R"({"order": 2.0})"),
              "order: expected a whole number, found a real number");
}

}  // namespace
}  // namespace hm
