#include "presentation/features/project_phases/split_phases_dialog.h"

#include <QCheckBox>
#include <QLabel>

#include "data/state/crm/project_lookups.h"
#include "presentation/features/client_sections/section_test_support.h"
#include "presentation/features/project_phases/project_phases_card.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject phaseJson(const char* id, const char* name, QJsonArray areaIds, QJsonObject extra = {}) {
    QJsonObject phase{{"id", id},
                      {"project_id", "23"},
                      {"name", name},
                      {"area_ids", areaIds},
                      {"shape_ids", QJsonArray{}},
                      {"stage", "production"},
                      {"total", 1200}};
    for (auto it = extra.begin(); it != extra.end(); ++it) phase.insert(it.key(), it.value());
    return phase;
}

QJsonObject phasesJob(QJsonArray phases) {
    return test::record(
        "23",
        {{"title", "Home office built-in desk"},
         {"phases", phases},
         {"job_areas",
          QJsonObject{
              {"areas",
               QJsonArray{QJsonObject{{"id", "a1"}, {"name", "Desk wall"}, {"total_area_sqft", 42.5}},
                          QJsonObject{{"id", "a2"},
                                      {"name", "Shelving"},
                                      {"total_area_sqft", 18},
                                      {"material_name", "White oak"}},
                          QJsonObject{{"id", "a3"}, {"name", "Window seat"}, {"total_area_sqft", 12}}}}}}});
}

class SplitPhasesDialogTest : public test::CrmStateTest {
protected:
    Project job(QJsonArray phases) {
        const QJsonObject json = phasesJob(phases);
        backend->on("GET", "/api/v1/projects/:id", Answer::json(QJsonObject{{"data", json}}));
        keep(projectDetailProvider(QStringLiteral("23")));
        return *settled(projectDetailProvider(QStringLiteral("23"))).valueOrNull();
    }
    void submit(SplitPhasesDialog& dialog) {
        QCoro::waitFor([](SplitPhasesDialog& inner) -> QCoro::Task<> {
            try {
                co_await inner.submit();
            } catch (...) {
            }
        }(dialog));
    }

    test::SectionHost host{1000, 800};
};

TEST_F(SplitPhasesDialogTest, SplittingSendsEachDraftAndNoReassignForFreeAreas) {
    backend->on("POST", "/api/v1/projects/:id/phases", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("GET", "/api/v1/projects/:id/phases", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    SplitPhasesDialog dialog(*container, job({}), &host.window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Split into phases"));
    ASSERT_EQ(dialog.plan().drafts.size(), 1);
    EXPECT_EQ(dialog.plan().drafts[0].name, QStringLiteral("Desk wall"));
    dialog.addDraft();
    dialog.setDraftName(1, QStringLiteral("  Shelves  "));
    dialog.setAreaChecked(1, QStringLiteral("a2"), true);
    submit(dialog);
    ASSERT_EQ(requestCount("POST", "/api/v1/projects/23/phases"), 1);
    EXPECT_EQ(test::sentBody(lastTo("POST", "/api/v1/projects/23/phases")),
              (QJsonObject{{"phases", QJsonArray{QJsonObject{{"area_ids", QJsonArray{"a1"}},
                                                             {"name", "Desk wall"},
                                                             {"shape_ids", QJsonArray{}}},
                                                 QJsonObject{{"area_ids", QJsonArray{"a2"}},
                                                             {"name", "Shelves"},
                                                             {"shape_ids", QJsonArray{}}}}}}));
}

TEST_F(SplitPhasesDialogTest, AddingToAJobWithPhasesMovesTakenAreasAndKeepsDraftsOnFailure) {
    backend->on("POST", "/api/v1/projects/:id/phases", Answer::error(422, QStringLiteral("Areas overlap")));
    SplitPhasesDialog dialog(*container, job({phaseJson("ph1", "Phase 1", {"a1"})}), &host.window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add phase"));
    EXPECT_TRUE(dialog.plan().drafts[0].name.isEmpty());
    dialog.addDraft();
    QCoreApplication::processEvents();
    int removable = 0;
    for (QWidget* remove : dialog.findChildren<QWidget*>(QStringLiteral("phaseDraftRemove")))
        removable += remove->isVisibleTo(&dialog) ? 1 : 0;
    EXPECT_EQ(removable, 2) << "with two drafts each can go";
    dialog.setDraftName(0, QStringLiteral("Desk"));
    dialog.setDraftName(1, QStringLiteral("Seat"));
    dialog.setAreaChecked(0, QStringLiteral("a1"), true);
    dialog.setAreaChecked(1, QStringLiteral("a3"), true);
    QCoreApplication::processEvents();
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>(QStringLiteral("phaseDraftArea"))) {
        if (!box->isVisibleTo(&dialog)) continue;
        // An area checked in one draft is closed to the other.
        if (box->property("areaId").toString() == u"a1" && !box->isChecked()) {
            EXPECT_FALSE(box->isEnabled());
        }
    }
    submit(dialog);
    ASSERT_EQ(requestCount("POST", "/api/v1/projects/23/phases"), 1);
    EXPECT_TRUE(test::sentBody(lastTo("POST", "/api/v1/projects/23/phases")).value("reassign").toBool());
    EXPECT_EQ(dialog.plan().drafts.size(), 2) << "a failure keeps the drafts";
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(SplitPhasesDialogTest, PhasesCardListsAndRemoves) {
    job({phaseJson("ph1", "Desk and shelving", {"a1", "a2"}), phaseJson("ph2", "Window seat", {"a3"})});
    backend->on("DELETE", "/api/v1/phases/:id", Answer::json(QJsonObject{{"message", "ok"}}));
    backend->on("GET", "/api/v1/projects/:id/phases", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    auto* card = new ProjectPhasesCard(*container, QStringLiteral("23"), &host.window);
    card->show();
    ASSERT_TRUE(test::waitShown(
        [&] { return card->findChildren<QLabel*>(QStringLiteral("phaseRowSubtitle")).size() == 2; }));
    QStringList subtitles;
    for (QLabel* label : card->findChildren<QLabel*>(QStringLiteral("phaseRowSubtitle")))
        subtitles << label->text();
    EXPECT_EQ(subtitles, (QStringList{"2 area(s) · 60.5 sqft", "1 area(s) · 12.0 sqft"}));
    int asked = 0;
    card->setConfirm([&asked](QWidget*, QString) -> QCoro::Task<bool> {
        ++asked;
        co_return asked > 1;
    });
    ProjectPhase phase;
    phase.id = QStringLiteral("ph2");
    phase.name = QStringLiteral("Window seat");
    QCoro::waitFor(card->removePhase(phase));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/phases/ph2"), 0) << "declined";
    QCoro::waitFor(card->removePhase(phase));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/phases/ph2"), 1);
}

TEST_F(SplitPhasesDialogTest, NoPhasesNoCard) {
    job({});
    auto* card = new ProjectPhasesCard(*container, QStringLiteral("23"), &host.window);
    QTest::qWait(100);
    EXPECT_FALSE(card->isVisible());
}

}  // namespace
}  // namespace hm
