#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "support/fake_clock.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

TEST(FakeClockTest, StandsStillUntilMovedAndRestoresTheSystemClock) {
    const Clock* system = &Clock::instance();
    {
        const QDateTime start(QDate(2025, 12, 31), QTime(23, 59, 30), QTimeZone::utc());
        FakeClock clock(start);
        EXPECT_EQ(&Clock::instance(), &clock);
        EXPECT_EQ(Clock::instance().now(), start);
        const qint64 before = Clock::instance().elapsedMs();

        clock.advanceSecs(45);
        EXPECT_EQ(Clock::instance().nowUtc(),
                  QDateTime(QDate(2026, 1, 1), QTime(0, 0, 15), QTimeZone::utc()));
        EXPECT_EQ(Clock::instance().elapsedMs() - before, 45000);

        // Setting the wall clock back (a user changing the date) does not move the monotonic counter.
        clock.setNow(start.addDays(-1));
        EXPECT_EQ(Clock::instance().now(), start.addDays(-1));
        EXPECT_EQ(Clock::instance().elapsedMs() - before, 45000);
        clock.advanceMs(-10);
        EXPECT_EQ(Clock::instance().elapsedMs() - before, 45000);
    }
    EXPECT_EQ(&Clock::instance(), system);
}

TEST(FakeClockTest, NestedFakesRestoreInOrder) {
    FakeClock outer;
    {
        FakeClock inner(QDateTime(QDate(2030, 1, 1), QTime(0, 0), QTimeZone::utc()));
        EXPECT_EQ(&Clock::instance(), &inner);
    }
    EXPECT_EQ(&Clock::instance(), &outer);
}

TEST(SystemClockTest, FollowsTheRealTime) {
    const SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_LE(qAbs(clock.now().msecsTo(before)), 1000);
    const qint64 first = clock.elapsedMs();
    EXPECT_GE(clock.elapsedMs(), first);
}

TEST(TempAppSupportTest, PointsTheVariableAtAFreshFolderAndRestoresIt) {
    const char* variable = "HM_APP_SUPPORT_DIR";
    const QByteArray original = qgetenv(variable);
    const bool wasSet = qEnvironmentVariableIsSet(variable);

    qunsetenv(variable);
    {
        TempAppSupport support;
        ASSERT_TRUE(support.isValid());
        EXPECT_EQ(qEnvironmentVariable(variable), support.path());
        EXPECT_TRUE(QDir(support.path()).isEmpty());
        {
            TempAppSupport inner;
            EXPECT_EQ(qEnvironmentVariable(variable), inner.path());
            EXPECT_NE(inner.path(), support.path());
        }
        EXPECT_EQ(qEnvironmentVariable(variable), support.path());
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet(variable));

    qputenv(variable, "/somewhere/else");
    { TempAppSupport support; }
    EXPECT_EQ(qgetenv(variable), "/somewhere/else");

    if (wasSet) {
        qputenv(variable, original);
    } else {
        qunsetenv(variable);
    }
}

class WidgetHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&screen);
        title = new QLabel(QStringLiteral("Clients"));
        search = new QLineEdit;
        search->setObjectName(QStringLiteral("searchField"));
        search->setPlaceholderText(QStringLiteral("Search clients"));
        save = new QPushButton(QStringLiteral("Save"));
        hiddenSave = new QPushButton(QStringLiteral("Save"));
        hiddenSave->hide();
        disabled = new QPushButton(QStringLiteral("Delete"));
        disabled->setEnabled(false);
        for (QWidget* widget :
             {static_cast<QWidget*>(title), static_cast<QWidget*>(search), static_cast<QWidget*>(hiddenSave),
              static_cast<QWidget*>(save), static_cast<QWidget*>(disabled)}) {
            layout->addWidget(widget);
        }
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        QObject::connect(disabled, &QPushButton::clicked, [this] { ++deletes; });
        screen.show();
    }

    QWidget screen;
    QLabel* title = nullptr;
    QLineEdit* search = nullptr;
    QPushButton* save = nullptr;
    QPushButton* hiddenSave = nullptr;
    QPushButton* disabled = nullptr;
    int saves = 0;
    int deletes = 0;
};

TEST_F(WidgetHelpersTest, FindsWhatTheUserSees) {
    EXPECT_EQ(findByName<QLineEdit>(&screen, "searchField"), search);
    EXPECT_EQ(findByName(&screen, "missing"), nullptr);
    EXPECT_EQ(findByText(&screen, "Clients"), title);
    EXPECT_EQ(findByText<QLineEdit>(&screen, "Search clients"), search);
    EXPECT_EQ(findByText<QLabel>(&screen, "Save"), nullptr);
    // The hidden button with the same text is not something the user can see.
    EXPECT_EQ(findAllByText(&screen, "Save"), QList<QWidget*>{save});
}

TEST_F(WidgetHelpersTest, ClicksOnlyWhatAUserCouldClick) {
    EXPECT_TRUE(clickText(&screen, "Save"));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(click(disabled));
    EXPECT_FALSE(click(hiddenSave));
    EXPECT_FALSE(clickText(&screen, "Nothing"));
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(WidgetHelpersTest, TypesReplacingOrAppendingAndPressesKeys) {
    int submitted = 0;
    QObject::connect(search, &QLineEdit::returnPressed, [&] { ++submitted; });
    ASSERT_TRUE(typeText(search, QStringLiteral("Pool")));
    EXPECT_EQ(search->text(), "Pool");
    EXPECT_EQ(findByText(&screen, "Pool"), search);
    typeText(search, QStringLiteral(" São 🏊"), false);
    EXPECT_EQ(search->text(), QStringLiteral("Pool São 🏊"));
    typeText(search, QString());
    EXPECT_TRUE(search->text().isEmpty());
    pressKey(search, Qt::Key_Return);
    EXPECT_EQ(submitted, 1);
}

TEST_F(WidgetHelpersTest, WaitsForLaterChangesAndGrabsPictures) {
    QTimer::singleShot(30, title, [this] { title->setText(QStringLiteral("Loaded")); });
    EXPECT_TRUE(waitUntil([this] { return title->text() == "Loaded"; }, 2000));
    EXPECT_FALSE(waitUntil([] { return false; }, 20));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.png"));
    EXPECT_TRUE(grabToPng(&screen, path));
    EXPECT_FALSE(QImage(path).isNull());
}

}  // namespace
}  // namespace hm::test
