#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDate>
#include <QDir>
#include <QTest>
#include <memory>

#include "core/auth/auth_session.h"
#include "core/config/features.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/features/today/today_day_row.h"
#include "presentation/features/today/today_screen.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shell/marks/hm_flag_line.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm::test {

inline QByteArray userAnswer(bool withCompany, bool timeClock) {
    const QByteArray company = withCompany ? R"(, "company": {"id": 3, "name": "Acme Stoneworks"})" : "";
    const QByteArray clock = timeClock ? "true" : "false";
    return R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test")" + company +
           R"(}, "settings": {"time_clock_enabled": )" + clock + "}}";
}

inline QByteArray summary(int overdue, int warnings, int uninvoicedCount, const QByteArray& jobs,
                          int quotes) {
    return QStringLiteral(
               R"({"data": {"invoice_stats": {"overdue_count": %1, "overdue_total": 1840.5},
                   "payment_stats": {"total_completed": 0}, "open_quotes": {"count": %2, "total": 0},
                   "active_projects_count": 9, "today_tasks_count": 2, "pending_warnings_count": %3,
                   "uninvoiced_jobs": {"count": %4, "jobs": [%5]}}})")
        .arg(overdue)
        .arg(quotes)
        .arg(warnings)
        .arg(uninvoicedCount)
        .arg(QString::fromUtf8(jobs))
        .toUtf8();
}

inline const QByteArray kThreeJobs =
    R"({"id": "j1", "name": "Kitchen island"}, {"id": 42, "name": "Vanity top"}, {"id": "j3"})";

inline QByteArray activity(const char* id, const char* time, const char* status,
                           const char* projectTitle = nullptr, const char* code = nullptr) {
    QByteArray json = QByteArray(R"({"id": ")") + id +
                      R"(", "company_id": "3", "type": "install", "status": ")" + status + '"';
    if (time) json += QByteArray(R"(, "scheduled_time": ")") + time + '"';
    if (projectTitle) {
        json += QByteArray(R"(, "project": {"id": "p-)") + id + R"(", "company_id": "3", "title": ")" +
                projectTitle + '"';
        if (code) json += QByteArray(R"(, "code": ")") + code + '"';
        json += '}';
    }
    return json + '}';
}

inline QByteArray calendar(const QList<QByteArray>& activities) {
    const QByteArray day = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    QByteArray list;
    for (const QByteArray& one : activities) list += (list.isEmpty() ? "" : ", ") + one;
    return R"({"data": {"calendar": {")" + day + R"(": {"date": ")" + day + R"(", "activities": [)" + list +
           "]}}}}";
}

inline QByteArray jobTasks(const QByteArray& tasks) {
    const QByteArray day = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    return R"({"data": {"days": [{"date": ")" + day + R"(", "tasks": [)" + tasks + "]}]}}";
}

// The home page over the app's own holders, which talk to a scripted backend on a free port; the user
// signs in from a stored token.
class TodayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        Features::setListForTesting(&features);
        // As in the app, the navigation session (which the user settings follow) mirrors the sign-in holder.
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
        ShellRouter router;
        router.go = [this](const QString& to) { went << to; };
        router.push = [this](const QString& to) { pushed << to; };
        setShellRouter(router);
        backend.on("GET", "/api/v1/dashboard/summary", Answer::rawJson(summary(0, 0, 0, "", 0)));
        backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 0}})"));
        backend.on("GET", "/api/v1/activities/calendar", Answer::rawJson(calendar({})));
        backend.on("GET", "/api/v1/job-schedule", Answer::rawJson(R"({"data": {"days": []}})"));
        backend.on("GET", "/api/v1/time-entries/status",
                   Answer::rawJson(R"({"data": {"is_checked_in": false, "is_on_break": false}})"));
    }
    void TearDown() override {
        screen.reset();
        if (container) container->dispose();
        setShellRouter({});
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        Features::setListForTesting(nullptr);
        setBackendBaseUrl(std::nullopt);
    }

    void signIn(bool withCompany = true, bool timeClock = false) {
        backend.on("GET", "/api/v1/auth/user", Answer::rawJson(userAnswer(withCompany, timeClock)));
        backend.on("GET", "/api/v1/auth/settings",
                   Answer::rawJson(R"({"settings": {"time_clock_enabled": )" +
                                   QByteArray(timeClock ? "true" : "false") + "}}"));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }
    TodayScreen& open(int width = 1000, int height = 900) {
        screen = std::make_unique<TodayScreen>(*container);
        screen->resize(width, height);
        screen->show();
        return *screen;
    }
    // Waits until every request the page makes has been answered and the page drew the answers.
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return !screen->data().activitiesLoading; }, 5000));
        QTest::qWait(150);
    }
    // HmFlagLine has no meta-object of its own, so findChildren cannot tell it from other widgets.
    QList<HmFlagLine*> flagLineWidgets() const {
        QList<HmFlagLine*> lines;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (auto* line = dynamic_cast<HmFlagLine*>(widget)) lines << line;
        }
        return lines;
    }
    QStringList flagLines() const {
        QStringList lines;
        for (const HmFlagLine* line : flagLineWidgets()) lines << line->message();
        return lines;
    }
    QStringList rowTimes() const {
        QStringList times;
        for (const TodayDayRow* row : screen->findChildren<TodayDayRow*>()) times << row->timeText();
        return times;
    }
    int requestCount(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
    void shoot(const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(100);
        screen->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    FakeBackend backend;
    std::shared_ptr<InMemorySecureStoreForTests> store = std::make_shared<InMemorySecureStoreForTests>();
    QString features = QStringLiteral("schedule");
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<TodayScreen> screen;
    QStringList went;
    QStringList pushed;
};

}  // namespace hm::test
