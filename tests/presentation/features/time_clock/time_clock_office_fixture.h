#pragma once

#include "time_clock_fixture.h"

#include <vector>

#include "data/state/auth/auth_notifier.h"
#include "presentation/shared/state/timezone_state.h"

namespace hm::test {

// The office's screens over the same scripted backend as the worker's clock, signed in to a company whose
// zone is given (the computer's zone stays apart), and with helpers for the JSON bodies sent.
class TimeClockOfficeFixture : public TimeClockFixture {
protected:
    // Signs in again with the company in `zone`; the user's own settings name `userZone`.
    void signInWithZones(const char* zone, const char* userZone = "UTC") {
        backend.on(
            "GET", "/api/v1/auth/user",
            Answer::rawJson(QByteArray(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test",
                       "company": {"id": 3, "name": "Acme", "user_role": "owner", "timezone": ")") +
                            zone + R"("}}, "settings": {}})"));
        backend.on("GET", "/api/v1/auth/settings",
                   Answer::rawJson(QByteArray(R"({"settings": {"time_format": "24h", "timezone": ")") +
                                   userZone + R"("}})"));
        // The first sign-in's loads may still answer: its container stays alive (disposed) until the test
        // ends.
        container->dispose();
        retired.push_back(std::move(container));
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("3"));
        ASSERT_TRUE(waitUntil(
            [&] { return container->read(companyTimezoneProvider) == QString::fromLatin1(zone); }, 5000));
    }
    void shootWidget(QWidget* widget, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(150);
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    std::vector<std::unique_ptr<state::ProviderContainer>> retired;

    // The shown widget of that name: a list redrawn a moment ago still holds its hidden old rows.
    template <class T = QWidget>
    static T* shownByName(QWidget* root, const QString& name) {
        if (!root) return nullptr;
        for (T* widget : root->findChildren<T*>(name))
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    Json sentBody(const QByteArray& method, const QString& path, int index = -1) const {
        const auto sent = backend.requestsTo(method, path);
        if (sent.isEmpty()) return Json();
        return Json::parse(sent[index < 0 ? sent.size() + index : index].body.toStdString());
    }
};

// An entry of the office lists: 08:00 to 17:00 New York time on 4 May 2026 unless changed.
inline QByteArray officeEntryJson(const char* id, const char* userId, const char* name,
                                  const char* extra = "") {
    return QByteArray(R"({"id": ")") + id + R"(", "company_id": "3", "user_id": ")" + userId +
           R"(", "check_in_at": "2026-05-04T12:00:00Z", "check_out_at": "2026-05-04T21:00:00Z",
           "break_minutes": 30, "total_minutes": 510, "user": {"id": ")" +
           userId + R"(", "name": ")" + name + R"("})" + extra + "}";
}

}  // namespace hm::test
