#include "presentation/features/project_detail/first_estimate_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

#include "data/json/json.h"
#include "presentation/common/cards/project_action_button.h"
#include "presentation/common/icons/glyphs.h"

namespace hm {
namespace {

using Estimates = state::AsyncValue<QList<ProjectEstimate>>;

Project firstEstimateJob(ProjectStage stage) {
    Project project;
    project.id = QStringLiteral("p 1/2");
    project.stage = stage;
    return project;
}

TEST(FirstEstimateEntry, OfferedOnlyToANewJobWithNoQuoteAndNoEstimate) {
    const std::vector<JsonValue> none;
    const std::vector<JsonValue> oneQuote{JsonValue(Json::parse(R"({"id":"q1"})"))};
    ProjectEstimate estimate;
    estimate.id = QStringLiteral("e1");
    const Estimates loadedEmpty = Estimates::data({});
    const Estimates failed = Estimates::error(std::make_exception_ptr(std::runtime_error("offline")));
    struct Case {
        const char* name;
        ProjectStage stage;
        std::optional<std::vector<JsonValue>> quotes;
        Estimates estimates;
        bool shows;
    };
    const std::vector<Case> cases{
        {"lead, nothing yet", ProjectStage::lead, none, loadedEmpty, true},
        {"design, nothing yet", ProjectStage::design, none, loadedEmpty, true},
        {"quoted job", ProjectStage::quoted, none, loadedEmpty, false},
        {"cancelled job", ProjectStage::cancelled, none, loadedEmpty, false},
        {"quotes not known", ProjectStage::lead, std::nullopt, loadedEmpty, false},
        {"has a quote", ProjectStage::lead, oneQuote, loadedEmpty, false},
        {"estimates loading", ProjectStage::lead, none, Estimates::loading(), false},
        {"estimates failed", ProjectStage::lead, none, failed, false},
        {"has an estimate", ProjectStage::lead, none, Estimates::data({estimate}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstEstimateEntryShows(firstEstimateJob(c.stage), c.quotes, c.estimates), c.shows)
            << c.name;
}

TEST(FirstEstimateEntry, OpensTheQuoteEditorForTheJob) {
    QStringList pushed;
    FirstEstimateEntry entry(QStringLiteral("p 1/2"), [&pushed](const QString& to) { pushed << to; });
    EXPECT_EQ(entry.objectName(), QStringLiteral("first-estimate-entry"));
    EXPECT_EQ(entry.text(), QStringLiteral("Create estimate"));
    EXPECT_EQ(entry.height(), 56);
    entry.click();
    // The id travels encoded, so it cannot add query keys of its own.
    EXPECT_EQ(pushed, QStringList{QStringLiteral("/quotes/create?projectId=p%201%2F2")});
}

TEST(ProjectActionButton, ADisplayOnlyFaceLetsClicksThroughAndStillLooksEnabled) {
    int pressed = 0;
    ProjectActionButton plain(Glyph::add, QStringLiteral("Schedule"), [&pressed] { ++pressed; });
    plain.click();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(plain.isDisplayOnly());

    QPushButton around;
    int aroundClicks = 0;
    QObject::connect(&around, &QPushButton::clicked, [&aroundClicks] { ++aroundClicks; });
    auto* face = new ProjectActionButton(
        Glyph::add, QStringLiteral("Move"), [&pressed] { ++pressed; }, true);
    auto* layout = new QVBoxLayout(&around);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(face);
    around.resize(160, 40);
    around.show();
    QApplication::processEvents();
    EXPECT_TRUE(face->isEnabled());
    EXPECT_TRUE(face->isDisplayOnly());
    // Through the window, as a real click arrives, so the widget under the pointer is chosen by Qt.
    ASSERT_NE(around.windowHandle(), nullptr);
    QTest::mouseClick(around.windowHandle(), Qt::LeftButton, Qt::NoModifier, face->geometry().center());
    QApplication::processEvents();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(aroundClicks, 1);
}

}  // namespace
}  // namespace hm
