#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "data/models/project/project.h"
#include "data/models/quotes/quote.h"
#include "data/state/crm/project_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/account_form/account_edit_wrapper.h"
#include "presentation/features/client_form/client_edit_wrapper.h"
#include "presentation/features/record_edit/project_edit_wrapper.h"
#include "presentation/features/record_edit/quote_edit_wrapper.h"
#include "presentation/routing/not_available_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::findByName;

class RecordEditWrappers : public test::CrmStateTest {
protected:
    // The stand-in page for a missing form reads the installed catalogue.
    void SetUp() override {
        CrmStateTest::SetUp();
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    }
    void TearDown() override {
        AppLocalizations::clearCurrent();
        CrmStateTest::TearDown();
    }
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void show(QWidget& page) {
        page.resize(900, 600);
        page.show();
        settle();
    }
    static void shoot(QWidget& page, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        page.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    static QString title(QWidget& page) {
        auto* label = findByName<QLabel>(&page, QStringLiteral("RecordEditTitle"));
        return label && label->isVisible() ? label->text() : QString();
    }
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }
};

TEST_F(RecordEditWrappers, ASlowJobShowsTheTitledLoaderThenTheFormForThatJob) {
    backend->on("GET", "/api/v1/projects/p1",
                Answer::json(QJsonObject{{"project", test::record("p1", {{"title", "Kitchen remodel"}})}})
                    .withDelay(300));
    QStringList built;
    ProjectEditWrapper page(*container, QStringLiteral("p1"), [&built](const Project& project, QWidget*) {
        built << project.title.value_or(QString());
        auto* form = new QLabel(QStringLiteral("form of ") + project.id);
        form->setObjectName(QStringLiteral("fakeProjectForm"));
        return form;
    });
    show(page);
    EXPECT_EQ(title(page), QStringLiteral("Edit Job"));
    EXPECT_TRUE(findByName(&page, QStringLiteral("RecordEditLoader")));
    EXPECT_EQ(page.form(), nullptr);
    shoot(page, QStringLiteral("edit_wrapper_loading"));

    ASSERT_TRUE(waitFor([&page] { return page.form() != nullptr; }));
    settle();
    EXPECT_EQ(built, QStringList{"Kitchen remodel"});
    EXPECT_EQ(title(page), QString());  // the form brings its own page
    EXPECT_EQ(findByName(&page, QStringLiteral("RecordEditLoader")), nullptr);

    // A later reload of the job does not replace what the user is typing.
    container->invalidate(projectDetailProvider(QStringLiteral("p1")));
    ASSERT_TRUE(waitFor([this] { return requestCount("GET", "/api/v1/projects/p1") == 2; }));
    QTest::qWait(350);
    EXPECT_EQ(built.size(), 1);
}

TEST_F(RecordEditWrappers, AJobThatCannotLoadShowsTheFriendlyMessageAndRetryLoadsAgain) {
    backend->on("GET", "/api/v1/projects/gone",
                QList<Answer>{Answer::error(404, QStringLiteral("Project not found")),
                              Answer::json(QJsonObject{{"project", test::record("gone")}})});
    ProjectEditWrapper page(*container, QStringLiteral("gone"), {});
    show(page);
    ASSERT_TRUE(waitFor([&page] { return findByName(&page, QStringLiteral("RecordEditError")) != nullptr; }));
    settle();
    EXPECT_EQ(title(page), QStringLiteral("Edit Job"));
    auto* error = dynamic_cast<ErrorState*>(findByName(&page, QStringLiteral("RecordEditError")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->mainText(), QStringLiteral("Project not found"));
    shoot(page, QStringLiteral("edit_wrapper_error"));

    ASSERT_TRUE(test::clickText(&page, QStringLiteral("Try again")));
    ASSERT_TRUE(waitFor([&page] { return page.form() != nullptr; }));
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/gone"), 2);
    // No job form has been given yet: the shared "not available yet" page stands in for it.
    EXPECT_TRUE(qobject_cast<NotAvailableScreen*>(page.form()));
}

TEST_F(RecordEditWrappers, TwoPagesOnOneEstimateShareOneLoad) {
    backend->on("GET", "/api/v1/quotes/q1",
                Answer::json(QJsonObject{{"quote", test::record("q1", {{"total", 10}})}}).withDelay(100));
    QStringList built;
    const QuoteEditWrapper::FormFactory form = [&built](const Quote& quote, QWidget*) {
        built << quote.id;
        return new QWidget;
    };
    QuoteEditWrapper first(*container, QStringLiteral("q1"), form);
    QuoteEditWrapper second(*container, QStringLiteral("q1"), form);
    show(first);
    EXPECT_EQ(title(first), QStringLiteral("Edit Estimate"));
    ASSERT_TRUE(waitFor([&] { return first.form() && second.form(); }));
    EXPECT_EQ(built, (QStringList{"q1", "q1"}));
    EXPECT_EQ(requestCount("GET", "/api/v1/quotes/q1"), 1);
}

TEST_F(RecordEditWrappers, EachRecordTitlesItsPagesAndTheAccountPutsTheFailureInTheTitle) {
    backend->on("GET", "/api/v1/accounts/a1",
                Answer::error(404, QStringLiteral("No access to this account")));
    backend->on("GET", "/api/v1/clients/c1", Answer::error(422, QStringLiteral("Server down")));
    AccountEditWrapper account(*container, AccountNavigation{}, QStringLiteral("a1"));
    ClientEditWrapper client(*container, QStringLiteral("c1"), [](const Client&) { return nullptr; });
    show(account);
    show(client);
    ASSERT_TRUE(waitFor([&] {
        return findByName(&account, QStringLiteral("RecordEditError")) &&
               findByName(&client, QStringLiteral("RecordEditError"));
    }));
    settle();
    EXPECT_EQ(title(account), QStringLiteral("Edit Account"));
    EXPECT_EQ(title(client), QStringLiteral("Edit Client"));
    EXPECT_EQ(findByName<QLabel>(&account, QStringLiteral("ErrorStateText"))->text(),
              QStringLiteral("No access to this account"));
    EXPECT_EQ(findByName<QLabel>(&client, QStringLiteral("ErrorStateText"))->text(),
              QStringLiteral("Server down"));
}

}  // namespace
}  // namespace hm
