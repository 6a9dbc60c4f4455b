#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "l10n/app_localizations.h"
#include "presentation/features/crew_time/punch_dialogs.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// Runs a prompt to its end and gives back what it answered; `drive` acts on the window while it is open.
template <class T>
std::optional<T> answerOf(QCoro::Task<std::optional<T>> prompt, const std::function<void()>& drive) {
    std::optional<T> result;
    bool done = false;
    auto wait = [&](QCoro::Task<std::optional<T>> task) -> QCoro::Task<void> {
        try {
            result = co_await std::move(task);
        } catch (...) {
        }
        done = true;
    };
    wait(std::move(prompt));
    drive();
    EXPECT_TRUE(test::waitUntil([&] { return done; }, 5000));
    return result;
}

class PunchDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        window.resize(800, 700);
        window.show();
    }
    QWidget* named(const QString& name) {
        QWidget* found = nullptr;
        test::waitUntil(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    QWidget* candidate = top->objectName() == name ? top : test::findByName(top, name);
                    if (candidate && candidate->isVisible()) found = candidate;
                }
                return found != nullptr;
            },
            3000);
        return found;
    }
    QWidget window;
};

QList<NearbyJob> jobsNearby() {
    return {NearbyJob{"1", "Pool", 12, 8, true, true}, NearbyJob{"2", "Deck", 240, 15, false, true},
            NearbyJob{"3", "Fence off", 900, std::nullopt, false, false},
            NearbyJob{"4", "No pin", {}, {}, {}, true}};
}

TEST_F(PunchDialogsTest, JobRowsShowTheFenceAndOnlyAFencedJobOutsideAsksWhy) {
    const auto inside = answerOf(PunchDialogs::pickJob(&window, jobsNearby()), [&] {
        EXPECT_TRUE(
            test::findByText(named(QStringLiteral("tc-job-2")), QStringLiteral("240 m away (±15 m)")));
        EXPECT_TRUE(
            test::findByText(named(QStringLiteral("tc-job-4")), QStringLiteral("No GPS fix on this phone")));
        test::click(named(QStringLiteral("tc-job-1")));
    });
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, (JobChoice{std::nullopt, QStringLiteral("1"), QStringLiteral("Pool")}));

    const auto fenceOff = answerOf(PunchDialogs::pickJob(&window, jobsNearby()),
                                   [&] { test::click(named(QStringLiteral("tc-job-3"))); });
    ASSERT_TRUE(fenceOff);
    EXPECT_FALSE(fenceOff->outsideReason) << "a job without a fence asks nothing";

    const auto outside = answerOf(PunchDialogs::pickJob(&window, jobsNearby()), [&] {
        test::click(named(QStringLiteral("tc-job-2")));
        auto* save = qobject_cast<QPushButton*>(named(QStringLiteral("tc-text-ok")));
        ASSERT_NE(save, nullptr);
        EXPECT_FALSE(save->isEnabled());
        test::typeText(named(QStringLiteral("tc-text")), QStringLiteral("   "));
        EXPECT_FALSE(save->isEnabled()) << "a blank reason is no reason";
        test::typeText(named(QStringLiteral("tc-text")), QStringLiteral("  Picking up tile  "));
        EXPECT_TRUE(save->isEnabled());
        test::click(save);
    });
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->outsideReason, QStringLiteral("Picking up tile"));
    EXPECT_EQ(outside->projectId, QStringLiteral("2"));

    const auto none = answerOf(PunchDialogs::pickJob(&window, {}),
                               [&] { test::click(named(QStringLiteral("tc-no-job"))); });
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, JobChoice{});
}

TEST_F(PunchDialogsTest, InjuryAnswers) {
    const auto no = answerOf(PunchDialogs::askInjury(&window),
                             [&] { test::click(named(QStringLiteral("tc-injury-no"))); });
    ASSERT_TRUE(no);
    EXPECT_EQ(*no, (PunchFields{{QStringLiteral("injury"), QStringLiteral("no")}}));

    const auto blankNote = answerOf(PunchDialogs::askInjury(&window, QStringLiteral("Ana")), [&] {
        EXPECT_TRUE(test::findByText(named(QStringLiteral("tc-injury-dialog")),
                                     QStringLiteral("Was Ana hurt today?")));
        test::click(named(QStringLiteral("tc-injury-yes")));
        test::typeText(named(QStringLiteral("tc-text")), QStringLiteral("   "));
        test::click(named(QStringLiteral("tc-text-ok")));
    });
    ASSERT_TRUE(blankNote);
    EXPECT_EQ(*blankNote, (PunchFields{{QStringLiteral("injury"), QStringLiteral("yes")}}));

    const auto note = answerOf(PunchDialogs::askInjury(&window), [&] {
        test::click(named(QStringLiteral("tc-injury-yes")));
        auto* field = qobject_cast<QPlainTextEdit*>(named(QStringLiteral("tc-text")));
        ASSERT_NE(field, nullptr);
        field->setPlainText(QString(600, u'x'));
        EXPECT_EQ(field->toPlainText().size(), 500) << "the note stops at 500 characters";
        test::click(named(QStringLiteral("tc-text-ok")));
    });
    ASSERT_TRUE(note);
    ASSERT_EQ(note->size(), 2);
    EXPECT_EQ((*note)[1].first, "injury_note");
    EXPECT_EQ((*note)[1].second.size(), 500);
}

}  // namespace
}  // namespace hm
