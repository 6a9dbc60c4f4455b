#include "presentation/features/calendar/widgets/cascade_reschedule_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include "support/qstring_printer.h"

namespace hm {
namespace {

CascadeChange follower(QString id, QString oldDate, QString newDate, bool confirmed = false) {
    return CascadeChange{std::move(id),      QStringLiteral("install"), QStringLiteral("Install"),
                         std::move(oldDate), std::move(newDate),        confirmed};
}

CascadePlan planOf(std::vector<CascadeChange> changes, std::vector<CascadeChange> skipped = {}) {
    return CascadePlan{std::move(changes), std::move(skipped)};
}

struct DryRun {
    QString mode;
    QStringList ids;
};

TEST(CascadeRescheduleDialogTest, OnlyTheLatestDryRunIsShownAndApplyWaitsForIt) {
    QList<DryRun> asked;
    // The first mode's answer arrives last: it must not replace the second one's.
    CascadePlanFetch fetch = [&](QString mode, QStringList ids) -> QCoro::Task<std::optional<CascadePlan>> {
        asked.append({mode, ids});
        const bool workflow = mode == QLatin1String("recompute_workflow");
        co_await QCoro::sleepFor(std::chrono::milliseconds(workflow ? 150 : 10));
        co_return planOf({follower(mode, "2026-12-20", workflow ? "2026-12-23" : "2026-12-22")});
    };
    CascadeRescheduleDialog dialog(planOf({follower("f1", "2026-12-20", "2026-12-21")}), QDate(2026, 12, 18),
                                   QStringLiteral("Install"), fetch);
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    dialog.chooseMode(QStringLiteral("recompute_workflow"));
    dialog.chooseMode(QStringLiteral("preserve_gaps"));
    EXPECT_TRUE(dialog.loading());
    EXPECT_FALSE(dialog.applyButton()->isEnabled());
    QTest::qWait(60);
    EXPECT_FALSE(dialog.loading());
    EXPECT_EQ(dialog.plan().changes.at(0).id, "preserve_gaps");
    QTest::qWait(200);
    EXPECT_EQ(dialog.plan().changes.at(0).id, "preserve_gaps");
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].mode, "recompute_workflow");
}

TEST(CascadeRescheduleDialogTest, TickedConfirmedFollowersGoWithTheDryRunAndTheAnswer) {
    QList<DryRun> asked;
    bool fail = false;
    CascadePlanFetch fetch = [&](QString mode, QStringList ids) -> QCoro::Task<std::optional<CascadePlan>> {
        asked.append({mode, ids});
        if (fail) co_return std::nullopt;
        co_return planOf(
            {follower("f1", "2026-12-20", "2026-12-22"), follower("c1", "2026-12-21", "2026-12-23")});
    };
    const CascadePlan first = planOf({follower("f1", "2026-12-20", "2026-12-22")},
                                     {follower("c1", "2026-12-21", "", true), follower("l1", "someday", "")});
    CascadeRescheduleDialog dialog(first, QDate(2026, 12, 18), QStringLiteral("Install"), fetch);
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("cascadeConfirmed:c1"));
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    QTest::qWait(20);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].ids, QStringList{"c1"});
    EXPECT_EQ(dialog.plan().changes.size(), 2u);
    EXPECT_EQ(dialog.answer(), (CascadeRescheduleResult{true, "preserve_gaps", {"c1"}}));

    // A failed refresh keeps the plan shown and lets the user apply it.
    fail = true;
    dialog.chooseMode(QStringLiteral("recompute_workflow"));
    QTest::qWait(20);
    EXPECT_EQ(dialog.plan().changes.size(), 2u);
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    EXPECT_EQ(dialog.answer(), (CascadeRescheduleResult{true, "recompute_workflow", {"c1"}}));
}

TEST(CascadeRescheduleDialogTest, FollowerDatesAreShownInTheLocaleAndOtherTextsAsTheyAre) {
    EXPECT_EQ(CascadeRescheduleDialog::followerDateText("2026-12-20"), "Dec 20, 2026");
    EXPECT_EQ(CascadeRescheduleDialog::followerDateText("2026-12-20T00:00:00Z"), "Dec 20, 2026");
    EXPECT_EQ(CascadeRescheduleDialog::followerDateText("next week"), "next week");
    EXPECT_EQ(CascadeRescheduleDialog::followerDateText(""), "");
}

}  // namespace
}  // namespace hm
