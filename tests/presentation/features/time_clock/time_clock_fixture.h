#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/auth/auth_session.h"
#include "core/config/features.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/time_clock/punch_button.h"
#include "presentation/features/time_clock/time_clock_screen.h"
#include "presentation/features/time_clock/time_clock_status_card.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "support/fake_backend.h"
#include "support/fake_backend_multipart.h"
#include "support/fake_clock.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm::test {

// A clock status answer; `active` is the open entry's JSON, when there is one.
inline QByteArray clockStatusAnswer(bool checkedIn, bool onBreak, bool photo, bool justification,
                                    const QByteArray& active = {}, bool completed = false) {
    QByteArray json = R"({"data": {"is_checked_in": )" + QByteArray(checkedIn ? "true" : "false") +
                      R"(, "is_on_break": )" + QByteArray(onBreak ? "true" : "false") +
                      R"(, "completed_today": )" + QByteArray(completed ? "true" : "false") +
                      R"(, "today_total_minutes": 125, "require_photo": )" +
                      QByteArray(photo ? "true" : "false") + R"(, "require_justification": )" +
                      QByteArray(justification ? "true" : "false");
    if (!active.isEmpty()) json += R"(, "active_entry": )" + active;
    return json + "}}";
}

inline QByteArray openEntry(const QDateTime& checkIn, qint64 breakMinutes = 0) {
    return R"({"id": "e1", "company_id": "3", "user_id": "7", "check_in_at": ")" +
           checkIn.toUTC().toString(Qt::ISODate).toUtf8() + R"(", "break_minutes": )" +
           QByteArray::number(breakMinutes) + "}";
}

// The worker's clock over the app's holders and a scripted backend, with every prompt, the camera and the
// position scripted; "now" is a fixed morning so that the company's 08:00 start is two hours ago.
class TimeClockFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        Features::setListForTesting(&features);
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
        SnackBarHelper::Hooks snacks;
        SnackBarHelper::setHooks(snacks);
        backend.on("GET", "/api/v1/auth/user",
                   Answer::rawJson(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test",
                       "company": {"id": 3, "name": "Acme", "user_role": "owner"}}, "settings": {}})"));
        backend.on("GET", "/api/v1/auth/settings",
                   Answer::rawJson(R"({"settings": {"time_format": "24h"}})"));
        backend.on("GET", "/api/v1/time-entries", Answer::rawJson(R"({"data": []})"));
        backend.on("GET", "/api/v1/time-entries/pending-reviews", Answer::rawJson(R"({"data": []})"));
        backend.on("GET", "/api/v1/time-entries/nearby-jobs",
                   Answer::rawJson(R"({"data": [{"id": "3", "title": "Pool", "distance_m": 12, "inside": true,
                       "enabled": true}]})"));
        backend.on("POST", "/api/v1/time-entries/check-in",
                   Answer::rawJson(R"({"data": {"id": "e9", "company_id": "3",
                       "user_id": "7", "check_in_at": "2026-03-04T15:00:00Z"}})"));
        backend.on("POST", "/api/v1/time-entries/check-out",
                   Answer::rawJson(R"({"data": {"id": "e1", "company_id": "3",
                       "user_id": "7", "check_in_at": "2026-03-04T15:00:00Z"}})"));
        Json calendar = CalendarSettings::defaultSettings().toJson();
        for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
            calendar["work_hours"][day] = Json{{"start", "08:00"}, {"end", "17:00"}, {"enabled", true}};
        calendar["clock_tolerance_minutes"] = 10;
        backend.on("GET", "/api/v1/companies/3/settings/calendar",
                   Answer::rawJson(QByteArray::fromStdString(Json{{"data", calendar}}.dump())));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("3"));
    }
    void TearDown() override {
        screen.reset();
        if (container) container->dispose();
        SnackBarHelper::setHooks({});
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        Features::setListForTesting(nullptr);
        setBackendBaseUrl(std::nullopt);
    }

    // Every prompt answers from the fields below and counts its calls.
    TimeClockPunchFlow::Hooks scriptedHooks() {
        TimeClockPunchFlow::Hooks hooks;
        hooks.capturePhoto = [this](QWidget*) -> QCoro::Task<std::optional<QByteArray>> {
            ++photosAsked;
            std::optional<QByteArray> photo = photos.isEmpty() ? std::nullopt : photos.takeFirst();
            co_return photo;
        };
        hooks.position = [this](std::chrono::milliseconds) -> QCoro::Task<std::optional<DevicePosition>> {
            // Returned as a copy, so the script keeps its answer for the next punch.
            const std::optional<DevicePosition> answer = position;
            co_return answer;
        };
        hooks.askReason = [this](QWidget*, QString label, QString expected,
                                 bool isLate) -> QCoro::Task<std::optional<ScheduleReason>> {
            reasonsAsked << label + u'|' + expected + u'|' + (isLate ? u'L' : u'E');
            if (reasonDelayMs) co_await QCoro::sleepFor(std::chrono::milliseconds(reasonDelayMs));
            const std::optional<ScheduleReason> answer = reason;
            co_return answer;
        };
        hooks.pickJob = [this](QWidget*, QList<NearbyJob> jobs) -> QCoro::Task<std::optional<JobChoice>> {
            jobsOffered << int(jobs.size());
            const std::optional<JobChoice> answer = job;
            co_return answer;
        };
        hooks.askInjury = [this](QWidget*) -> QCoro::Task<std::optional<PunchFields>> {
            ++injuriesAsked;
            const std::optional<PunchFields> answer = injury;
            co_return answer;
        };
        hooks.confirm = [this](QWidget*, QString title, QString message, QString,
                               char16_t) -> QCoro::Task<bool> {
            questions << title + u'|' + message;
            const bool yes = answers.isEmpty() ? false : answers.takeFirst();
            co_return yes;
        };
        return hooks;
    }

    TimeClockScreen& open(int width = 1100, int height = 900) {
        TimeClockScreen::Hooks hooks;
        hooks.push = [this](const QString& route) { pushed << route; };
        hooks.punch = scriptedHooks();
        // A status still held from an earlier screen of the test is read again, so each screen shows the
        // answer scripted for it.
        container->invalidate(timeEntryStatusProvider);
        const int before = requests("GET", "/api/v1/time-entries/status");
        screen = std::make_unique<TimeClockScreen>(*container, false, std::move(hooks));
        screen->resize(width, height);
        screen->show();
        EXPECT_TRUE(waitUntil(
            [this, before] {
                const QList<PunchButton*> buttons = screen->statusCard()->buttons();
                return requests("GET", "/api/v1/time-entries/status") > before &&
                       !container->read(timeEntryStatusProvider).isLoading() && !buttons.isEmpty() &&
                       buttons.front()->isVisible();
            },
            5000));
        return *screen;
    }
    // Waits until the button of that text is shown and enabled, then presses it.
    bool press(const QString& text) {
        PunchButton* shown = nullptr;
        waitUntil(
            [&] {
                shown = button(text);
                return shown && shown->isVisible() && shown->isEnabled();
            },
            5000);
        return click(shown);
    }
    PunchButton* button(const QString& text) const {
        for (PunchButton* one : screen->statusCard()->buttons())
            if (one->actionText() == text) return one;
        return nullptr;
    }
    int requests(const QByteArray& method, const QString& path) const {
        return int(backend.requestsTo(method, path).size());
    }
    QStringList partNames(const QString& path) const {
        QStringList names;
        for (const MultipartPart& part : parseMultipart(backend.requestsTo("POST", path).last()))
            names << part.name + u'=' +
                         (part.filename.isEmpty() ? QString::fromUtf8(part.data) : part.filename);
        return names;
    }
    void shoot(const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(100);
        screen->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    TimeZoneGuard zone{"UTC"};  // the device and the user's zone agree here; the rule tests set them apart
    FakeClock clock{QDateTime(QDate::currentDate(), QTime(10, 0), Qt::UTC)};
    FakeBackend backend;
    std::shared_ptr<InMemorySecureStoreForTests> store = std::make_shared<InMemorySecureStoreForTests>();
    QString features = QStringLiteral("time_v2");
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<TimeClockScreen> screen;
    QStringList pushed;

    QList<std::optional<QByteArray>> photos;
    int photosAsked = 0;
    std::optional<DevicePosition> position = DevicePosition{-23.5, -46.625, 7.6};
    std::optional<ScheduleReason> reason = ScheduleReason{QStringLiteral("Traffic"), true};
    int reasonDelayMs = 0;
    QStringList reasonsAsked;
    std::optional<JobChoice> job = JobChoice{std::nullopt, QStringLiteral("3"), QStringLiteral("Pool")};
    QList<int> jobsOffered;
    std::optional<PunchFields> injury = PunchFields{{QStringLiteral("injury"), QStringLiteral("no")}};
    int injuriesAsked = 0;
    QList<bool> answers;
    QStringList questions;
};

}  // namespace hm::test
