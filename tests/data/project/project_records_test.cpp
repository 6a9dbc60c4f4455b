#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json jobWith(const char* fields) {
    return Json::parse(std::string(R"({"id": "p1", "company_id": "co")") + (*fields ? ", " : "") + fields +
                       "}");
}

Project job(const char* fields) {
    return Project::fromJson(jobWith(fields));
}

ProjectTexts englishTexts() {
    return {[](std::string_view key) { return QStringLiteral("<%1>").arg(latin1Text(key)); },
            [](const QString& name, bool isSystem) { return isSystem ? QStringLiteral("T:") + name : name; }};
}

TEST(KanbanStage, DefaultsTransitionsColourAndIcon) {
    const auto s =
        KanbanStage::fromJson(parse(R"({"id": "s1", "company_id": "c", "name": "N", "slug": "invoice"})"));
    EXPECT_EQ(s.colorHex, QStringLiteral("#2196F3"));
    EXPECT_EQ(s.icon(), QStringLiteral("folder"));
    EXPECT_TRUE(s.isActive && s.isVisibleOnBoard);
    EXPECT_FALSE(s.allowedTransitions);
    EXPECT_TRUE(s.canMoveTo(QStringLiteral("anything")));
    EXPECT_EQ(s.builtInLabelKey(), "projectStageWorkCompleted");
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_TRUE(s.toJson()["wip_limit"].is_null());

    auto with = [](const char* fields) {
        return KanbanStage::fromJson(Json::parse(
            std::string(R"({"id": "s1", "company_id": "c", "name": "N", "slug": "own", )") + fields + "}"));
    };
    EXPECT_FALSE(with(R"("allowed_transitions": [])").canMoveTo(QStringLiteral("s1")));
    const auto one = with(R"("allowed_transitions": ["s2"])");
    EXPECT_TRUE(one.canMoveTo(QStringLiteral("s2")));
    EXPECT_FALSE(one.canMoveTo(QStringLiteral("s1")));
    struct Case {
        const char* fields;
        qint64 sortOrder;
        std::optional<qint64> wip;
    };
    for (const auto& c : {Case{R"("sort_order": "7", "wip_limit": "5")", 7, 5},
                          Case{R"("sort_order": 7.9, "wip_limit": "x")", 7, std::nullopt},
                          Case{R"("sort_order": "x", "wip_limit": 0)", 0, 0},
                          Case{R"("sort_order": true)", 0, std::nullopt}}) {
        const auto stage = with(c.fields);
        EXPECT_EQ(stage.sortOrder, c.sortOrder) << c.fields;
        EXPECT_EQ(stage.wipLimit, c.wip) << c.fields;
    }
    const auto actions = with(R"("auto_actions": [{"a": 1}, "x", 3, {"b": 2}])").autoActions;
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->size(), 2u);
    EXPECT_FALSE(with(R"("auto_actions": {"a": 1})").autoActions);
    EXPECT_EQ(readError<KanbanStage>(parse(R"({"id": "s", "company_id": "c", "name": "N", "slug": "s",
        "requirements": [{}, "x"]})")),
              "requirements[1]: expected an object, found text");
    EXPECT_EQ(readError<KanbanStage>(parse(R"({"id": "s", "company_id": "c", "name": "N", "slug": "s",
        "is_active": "true"})")),
              "is_active: expected a boolean, found text");
    struct Colour {
        const char* hex;
        quint32 argb;
    };
    for (const auto& c :
         {Colour{"#4CAF50", 0xFF4CAF50}, Colour{"4CAF50", 0xFF4CAF50}, Colour{"#80FF0000", 0x80FF0000},
          Colour{"", 0x000000FF}, Colour{"blue", 0xFF2196F3}}) {
        KanbanStage stage = s;
        stage.colorHex = QString::fromUtf8(c.hex);
        EXPECT_EQ(stage.color(), c.argb) << c.hex;
    }
    KanbanStage forklift = s;
    forklift.iconName = QStringLiteral("forklift");
    EXPECT_EQ(forklift.icon(), QStringLiteral("forklift"));
    forklift.iconName = QStringLiteral("Forklift");
    EXPECT_EQ(forklift.icon(), QStringLiteral("folder"));
}

TEST(ProjectType, IconsAndColours) {
    auto type = [](const char* fields) {
        return ProjectType::fromJson(Json::parse(std::string(R"({"id": "t", )") + fields + "}"));
    };
    struct Case {
        const char* fields;
        const char* icon;
        quint32 color;
    };
    const Case cases[] = {
        {R"("name": "Kitchen")", "kitchen_outlined", 0xFF9333EA},
        {R"("name": "outdoor_kitchen", "is_system": true)", "category_outlined", 0xFF3B82F6},
        {R"("name": "Outdoor Kitchen", "color": "Purple", "is_system": true)", "outdoor_grill_outlined",
         0xFF3B82F6},
        {R"("name": "vanity", "icon": "rocket", "color": "teal")", "wash_outlined", 0xFF14B8A6},
        {R"("name": "x", "icon": "laundry")", "local_laundry_service_outlined", 0xFF9333EA},
        {R"("name": "Other")", "keyboard_control", 0xFF9333EA},
    };
    for (const auto& c : cases) {
        const auto t = type(c.fields);
        EXPECT_EQ(t.resolvedIcon(), QString::fromUtf8(c.icon)) << c.fields;
        EXPECT_EQ(t.resolvedColor(), c.color) << c.fields;
    }
    const auto t = type(R"("name": "n", "sort_order": 2.9)");
    EXPECT_EQ(t.sortOrder, 2);
    EXPECT_EQ(t.toJson().size(), 8u);
    EXPECT_EQ(test::roundTrip(t), t);
    EXPECT_EQ(projectTypeIconKeys().size(), 34u);
}

TEST(ProjectPhase, ReadingAndPhaseForAreas) {
    const auto p = ProjectPhase::fromJson(parse(R"({"id": 42, "name": "A", "stage": "lead",
        "kanban_stage": {"id": "s", "company_id": "c", "name": "N", "slug": "lead"}})"));
    EXPECT_EQ(p.id, QStringLiteral("42"));
    EXPECT_EQ(p.projectId, QStringLiteral("null"));
    EXPECT_FALSE(p.totalSqft);
    EXPECT_EQ(p.total, 0.0);
    EXPECT_TRUE(p.toJson()["area_ids"].is_array());
    EXPECT_EQ(test::roundTrip(p), p);
    EXPECT_EQ(readError<ProjectPhase>(R"({"name": "A", "stage": "s", "kanban_stage": {"id": "s"}})"),
              "kanban_stage.company_id: a value is required");

    auto phase = [](const char* id, QStringList areas) {
        ProjectPhase ph;
        ph.id = QLatin1String(id);
        ph.areaIds = std::move(areas);
        return ph;
    };
    const std::vector<ProjectPhase> phases{phase("A", {QStringLiteral("a1"), QStringLiteral("a2")}),
                                           phase("B", {QStringLiteral("b1")})};
    struct Case {
        QStringList areas;
        const char* expected;
    };
    for (const auto& c :
         {Case{{QStringLiteral("a2")}, "A"}, Case{{QStringLiteral("a1"), QStringLiteral("b1")}, ""},
          Case{{QStringLiteral("c9")}, ""}, Case{{}, ""}}) {
        const auto found = phaseForAreas(phases, c.areas);
        EXPECT_EQ(found ? found->id : QString(), QLatin1String(c.expected))
            << c.areas.join(',').toStdString();
    }
    EXPECT_FALSE(phaseForAreas({phase("A", {QStringLiteral("a1")}), phase("B", {QStringLiteral("a1")})},
                               {QStringLiteral("a1")}));
}

TEST(Project, MinimalObjectAndTolerantNumbers) {
    const Project p = job("");
    EXPECT_EQ(p.status, ProjectStatus::draft);
    EXPECT_EQ(p.stage, ProjectStage::lead);
    EXPECT_EQ(p.priority, ProjectPriority::medium);
    EXPECT_EQ(p.billToType, QStringLiteral("client"));
    EXPECT_EQ(p.clientId, QString());
    EXPECT_FALSE(p.jobAreas);
    EXPECT_EQ(p, job(""));

    struct Case {
        const char* fields;
        qint64 kanbanOrder;
        std::optional<qint64> checklist;
    };
    for (const auto& c : {Case{R"("kanban_order": "12", "checklist_completion": "85")", 12, 85},
                          Case{R"("kanban_order": 12.9, "checklist_completion": "most")", 12, std::nullopt},
                          Case{R"("kanban_order": "12.5")", 0, std::nullopt},
                          Case{R"("kanban_order": true)", 0, std::nullopt}}) {
        const Project q = job(c.fields);
        EXPECT_EQ(q.kanbanOrder, c.kanbanOrder) << c.fields;
        EXPECT_EQ(q.checklistCompletion, c.checklist) << c.fields;
    }
    EXPECT_EQ(job(R"("client_id": 42, "assigned_to": 7)").clientId, QStringLiteral("42"));
    EXPECT_EQ(job(R"("length_cm": "32.5")").lengthCm, 32.5);
    EXPECT_FALSE(job(R"("length_cm": {})").lengthCm);
    EXPECT_TRUE(job(R"("drawing_urls": "a.png")").drawingUrls.isEmpty());
    EXPECT_EQ(job(R"("drawing_urls": [1, "b", null])").drawingUrls,
              (QStringList{QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("null")}));
    EXPECT_EQ(job(R"("stage": "someday")").stage, ProjectStage::lead);
    EXPECT_EQ(readError<Project>(jobWith(R"("status": "open")")),
              "status: `open` is not one of the supported values: draft, active, completed, cancelled");
    EXPECT_EQ(readError<Project>(jobWith(R"("tags": [1])")), "tags[0]: expected text, found an integer");
    EXPECT_EQ(readError<Project>(jobWith(R"("site_contacts": ["x"])")),
              "site_contacts[0]: expected an object, found text");
    EXPECT_EQ(readError<Project>(jobWith(R"("created_at": 5)")),
              "created_at: expected ISO-8601 text, found an integer");
    EXPECT_EQ(readError<Project>(jobWith(R"("scheduled_activities": [{"id": "a", "status": "done"}])")),
              "scheduled_activities[0].status: `done` is not one of the supported values: not_started, "
              "auto_schedule, scheduled, confirmed, in_progress, completed, cancelled, unassigned");
}

TEST(Project, JobAreasAndRoundTrip) {
    const Project p =
        job(R"("job_areas": {"area_summaries": [{"name": " Kitchen ", "total_area_sqft": "32.5"},
        {"name": "Bath", "total_area_sqft": 0}, "x"], "material": {"name": "Quartz"}})");
    ASSERT_TRUE(p.jobAreas);
    ASSERT_EQ(p.jobAreas->areas.size(), 1u);
    EXPECT_EQ(p.jobAreas->areas[0].name, QStringLiteral(" Kitchen "));
    EXPECT_EQ(p.jobAreas->areaNames, (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Bath")}));
    EXPECT_EQ(p.jobAreas->materialName, QStringLiteral("Quartz"));
    EXPECT_EQ(p.toJson()["job_areas"]["material"], parse(R"({"name": "Quartz"})"));
    EXPECT_NE(p, job(R"("job_areas": {})"));  // summaries compare by identity

    const Project full =
        job(R"("stage": "production", "priority": "urgent", "tags": ["a"], "kanban_order": "3",
        "client": {"id": "c", "company_id": "co", "name": "Ann"}, "assigned_user": {"id": 5, "name": "Al"},
        "project_types": [{"id": "t", "name": "kitchen", "is_system": true}], "created_at": "2024-05-01",
        "phases": [{"id": "ph", "name": "A", "stage": "lead"}], "facility": {"id": "f", "name": "Shop"},
        "scheduled_activities": [{"id": "a", "type": "company_visit", "participants": [{"id": 1}]}],
        "site_contacts": [{"name": "Al", "show_on_activity": false}], "measurements": {"areas": []})");
    EXPECT_EQ(full.scheduledActivities[0].type, ScheduledActivityType::custom);
    EXPECT_EQ(full.scheduledActivities[0].typeKey, QStringLiteral("company_visit"));
    const Project back = test::roundTrip(full);
    EXPECT_EQ(back.scheduledActivities[0].typeKey, QStringLiteral("__custom__"));
    Project expected = full;
    expected.scheduledActivities[0].typeKey = QStringLiteral("__custom__");
    EXPECT_EQ(back, expected);
}

TEST(ProjectStage, TransitionsColoursAndLabels) {
    using S = ProjectStage;
    EXPECT_EQ(allowedTransitions(S::lead), (std::vector<S>{S::design, S::cancelled, S::lost}));
    EXPECT_EQ(allowedTransitions(S::installation),
              (std::vector<S>{S::completed, S::production, S::cancelled, S::lost}));
    EXPECT_EQ(allowedTransitions(S::completed), std::vector<S>{S::installation});
    EXPECT_EQ(allowedTransitions(S::cancelled), std::vector<S>{S::lead});
    EXPECT_EQ(allowedTransitions(S::lost), std::vector<S>{S::lead});
    for (S stage : enumValues<S>()) {
        const auto moves = allowedTransitions(stage);
        EXPECT_FALSE(moves.empty());
        EXPECT_EQ(std::count(moves.begin(), moves.end(), stage), 0);
    }
    EXPECT_EQ(enumLabelKey(S::completed), "closed");
    EXPECT_EQ(stageColor(S::approved), 0xFF2B7A48u);
    EXPECT_EQ(stageIcon(S::lost).codePoint, 0xE578u);
    EXPECT_EQ(priorityColor(ProjectPriority::urgent), stageColor(S::cancelled));
}

TEST(ProjectDerived, NamesTitlesAndLabels) {
    const auto texts = englishTexts();
    EXPECT_EQ(projectName(job("")), QStringLiteral("Untitled Project"));
    EXPECT_EQ(projectName(job(R"("title": " ", "code": "C")")), QStringLiteral(" "));
    EXPECT_EQ(
        localizedTitle(job(R"("custom_title": "  ", "measurements": {"areas": [{"name": " Kitchen "}, {}, 3,
        {"name": "Island"}]})"),
                       texts),
        QStringLiteral("Kitchen + Island"));
    EXPECT_EQ(localizedTitle(job(R"("project_types": [{"id": "1", "name": "kitchen", "is_system": true},
        {"id": "2", "name": "Bar"}], "custom_type_name": "Extra")"),
                             texts),
              QStringLiteral("T:kitchen + Bar + Extra"));
    EXPECT_EQ(localizedTitle(job(R"("code": "J-9")"), texts), QStringLiteral("J-9"));
    EXPECT_THROW(localizedTitle(job(R"("measurements": {"areas": [{"name": 3}]})"), texts), JsonReadError);

    const Project labelled = job(R"("code": "J-7", "title": "Deck", "bill_to_account_name": "Acme",
        "client": {"id": "c", "company_id": "co", "name": "Ann"}, "city": "Austin")");
    EXPECT_EQ(displayLabel(labelled, texts), QStringLiteral("[J-7] Deck — Ann • Acme"));
    EXPECT_EQ(displayLabel(job(R"("title": "Deck")"), texts), QStringLiteral("Deck"));
    EXPECT_EQ(subtitleWithLocation(labelled), QStringLiteral("Ann • Austin"));
    EXPECT_FALSE(subtitleWithLocation(job("")));
    EXPECT_EQ(stageDisplayName(job(""), texts), QStringLiteral("<projectStageLead>"));
    EXPECT_EQ(stageDisplayName(job(R"("stage_label": "")"), texts), QString());
    const Project onStage = job(R"("stage": "production", "kanban_stage": {"id": "s", "company_id": "c",
        "name": "Shop floor", "slug": "own", "icon_name": "rocket", "color_hex": "#4CAF50"})");
    EXPECT_EQ(stageDisplayName(onStage, texts), QStringLiteral("Shop floor"));
    EXPECT_EQ(projectStageIcon(onStage), QStringLiteral("folder"));
    EXPECT_EQ(projectStageColor(onStage), 0xFF4CAF50u);
    EXPECT_EQ(projectStageIcon(job(R"("stage": "quoted")")), QStringLiteral("request_quote"));
    EXPECT_FALSE(isClosed(onStage));
    EXPECT_TRUE(isClosed(job(R"("stage": "lost")")));
    EXPECT_TRUE(isClosed(job(R"("kanban_stage": {"id": "s", "company_id": "c", "name": "N", "slug": "x",
        "is_cancelled": true})")));
}

TEST(ProjectDerived, AddressesAndDescriptions) {
    struct Case {
        const char* fields;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {R"("formatted_address": "12 Oak St, Springfield, IL 62701, USA", "address_line_2": "Apt 4")",
         QStringLiteral("12 Oak St, Apt 4, Springfield, IL 62701, USA")},
        {R"("formatted_address": "12 Oak St #4, Springfield", "address_line_2": "unit 4")",
         QStringLiteral("12 Oak St #4, Springfield")},
        {R"("formatted_address": "1 Main Ste 200, Austin", "address_line_2": "Suite 200")",
         QStringLiteral("1 Main Ste 200, Austin")},
        {R"("formatted_address": "1 Main Apt 3, Austin", "address_line_2": "Apartment 3")",
         QStringLiteral("1 Main Apt 3, Austin")},
        {R"("formatted_address": "1 Main", "address_line_2": "B")", QStringLiteral("1 Main, B")},
        {R"("formatted_address": "   ", "address": "5 Main St")", QString()},
        {R"("address": "5 Main St", "city": "Austin", "state": "TX", "country": "US")",
         QStringLiteral("5 Main St, Austin, TX")},
        {R"("country": "US")", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fullAddress(job(c.fields)), c.expected) << c.fields;

    EXPECT_FALSE(
        clientFacingDescription(job(R"("source": "moraware_import", "description": " Imported QUOTE ")")));
    EXPECT_EQ(clientFacingDescription(job(R"("source": "web", "description": " imported quote ")")),
              QStringLiteral("imported quote"));
    const Project contacts = job(R"("site_contacts": [{"name": "a"}, {"name": "b", "show_on_activity": false},
        {"name": "c", "show_on_activity": "false"}, {"name": "d", "show_on_activity": null}])");
    EXPECT_EQ(activitySiteContacts(contacts).size(), 3u);
}

}  // namespace
}  // namespace hm
