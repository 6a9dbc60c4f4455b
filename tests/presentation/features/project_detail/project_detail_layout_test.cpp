#include <gtest/gtest.h>

#include <QLabel>

#include "presentation/common/layout/fixed_columns_layout.h"
#include "presentation/features/project_detail/project_detail_layout.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using Id = ProjectDetailCardId;
using Item = ProjectPageItem;

Item emptySlotItem() {
    return {Item::Kind::emptySlot, Id::notes};
}

TEST(ProjectDetailLayout, ColumnsFollowTheWidthUnlessCardsShowInRows) {
    EXPECT_EQ(projectDetailColumns(900, false), 2);
    EXPECT_EQ(projectDetailColumns(1200, false), 2);
    EXPECT_EQ(projectDetailColumns(1600, false), 4);
    EXPECT_EQ(projectDetailColumns(1800, false), 4);
    EXPECT_EQ(projectDetailColumns(4000, false), 4);
    EXPECT_EQ(projectDetailColumns(300, false), 1);
    EXPECT_EQ(projectDetailColumns(1800, true), 1);
}

TEST(ProjectDetailLayout, VisibilityJoinsThePreferencesAndTheCompanyModules) {
    ProjectPageFacts facts;
    facts.prefs.hidden = {Id::billing};
    facts.disabledModules = {QStringLiteral("project_card.chat")};
    EXPECT_FALSE(projectDetailCardVisible(Id::billing, facts));
    EXPECT_FALSE(projectDetailCardVisible(Id::chat, facts));
    EXPECT_TRUE(projectDetailCardVisible(Id::notes, facts));
    for (Id never : {Id::drawing, Id::inventory, Id::aiVisualizer})
        EXPECT_FALSE(projectDetailCardVisible(never, facts));
}

TEST(ProjectDetailLayout, DefaultWideOrderInTwoColumns) {
    ProjectPageFacts facts;
    const QList<Item> items = wideProjectPageItems(facts, 2);
    const QList<Item> expected{{Item::Kind::header, Id::notes},
                               Item::of(Id::progressTimeline),
                               Item::of(Id::notes),
                               Item::of(Id::chat),
                               Item::of(Id::schedule),
                               {Item::Kind::emptySlot, Id::phases},  // a job without phases
                               emptySlotItem(),
                               Item::of(Id::billing),
                               Item::of(Id::contractsSignOffs)};
    EXPECT_EQ(items, expected);
    // Dealt into two columns: header, notes, schedule, empty slot, contracts | progress, chat, phases,
    // billing.
    const QList<QList<int>> columnSlots = fixedColumnSlots(static_cast<int>(items.size()), 2);
    EXPECT_EQ(columnSlots[0], (QList<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(columnSlots[1], (QList<int>{1, 3, 5, 7}));
    EXPECT_EQ(wideProjectPageTail(facts, 2), (QList<Id>{Id::checklists, Id::files}));

    facts.hasPhases = true;
    EXPECT_EQ(wideProjectPageItems(facts, 2)[5], Item::of(Id::phases));
    // One column takes the checklist into the list; the files card follows alone.
    EXPECT_EQ(wideProjectPageItems(facts, 1).last(), Item::of(Id::checklists));
    EXPECT_EQ(wideProjectPageTail(facts, 1), QList<Id>{Id::files});
}

TEST(ProjectDetailLayout, CustomOrderShowsOnlyVisibleCardsThatExist) {
    ProjectPageFacts facts;
    facts.prefs.order = QList<Id>{Id::phases, Id::drawing, Id::files, Id::chat, Id::notes};
    facts.disabledModules = {QStringLiteral("project_card.chat")};
    const QList<Item> wide = wideProjectPageItems(facts, 3);
    EXPECT_EQ(wide, (QList<Item>{{Item::Kind::header, Id::notes}, Item::of(Id::files), Item::of(Id::notes)}));
    EXPECT_TRUE(wideProjectPageTail(facts, 3).isEmpty());
    facts.hasDimensions = true;
    EXPECT_EQ(narrowProjectPageItems(facts), (QList<Item>{{Item::Kind::header, Id::notes},
                                                          {Item::Kind::dimensions, Id::notes},
                                                          Item::of(Id::files),
                                                          Item::of(Id::notes)}));
}

TEST(ProjectDetailLayout, DefaultNarrowOrder) {
    ProjectPageFacts facts;
    facts.hasDimensions = true;
    facts.prefs.hidden = {Id::chat};
    const QList<Item> items = narrowProjectPageItems(facts);
    EXPECT_EQ(items, (QList<Item>{{Item::Kind::header, Id::notes},
                                  Item::of(Id::progressTimeline),
                                  Item::of(Id::schedule),
                                  {Item::Kind::dimensions, Id::notes},
                                  Item::of(Id::notes),
                                  Item::of(Id::billing),
                                  Item::of(Id::contractsSignOffs),
                                  Item::of(Id::checklists),
                                  Item::of(Id::files)}));
}

TEST(FixedColumnsLayout, DealsByColumnAndGivesNoGapBeforeAnEmptySlot) {
    EXPECT_EQ(fixedColumnSlots(5, 2), (QList<QList<int>>{{0, 2, 4}, {1, 3}}));
    EXPECT_EQ(fixedColumnSlots(3, 0), (QList<QList<int>>{{0, 1, 2}}));

    QWidget host;
    auto* a = new QLabel(QStringLiteral("a"));
    auto* slot = new EmptySlot;
    auto* b = new QLabel(QStringLiteral("b"));
    auto* c = new QLabel(QStringLiteral("c"));
    auto* layout = new FixedColumnsLayout(1, 16, {slot, a, b, new EmptySlot, c}, &host);
    host.resize(300, 400);
    layout->resize(300, 400);
    layout->show();
    layout->adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(layout->column(0).size(), 5);
    // The empty slot first in the column still puts a gap before the next card; a later one adds none.
    EXPECT_EQ(a->y(), 16);
    EXPECT_EQ(b->y(), a->geometry().bottom() + 1 + 16);
    EXPECT_EQ(c->y(), b->geometry().bottom() + 1 + 16);
}

}  // namespace
}  // namespace hm
