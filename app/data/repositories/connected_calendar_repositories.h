#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/network/request_options.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/connected_calendar.h"

namespace hm {

class HttpClient;

// The user's Google calendar connections, held by the backend. With a company id every read sends it as
// "company_id" in the query and every write as the last body key. Direct road: failures stay TransportError.
class GoogleCalendarRepository {
public:
    struct Status {
        std::vector<GoogleCalendarAccount> accounts;
        bool connected = false;
    };
    struct SyncSettings {
        QString accountId;
        bool syncToGoogle = false;
        std::optional<QString> syncCalendarId;
        std::optional<QString> syncScope;
        std::optional<QString> eventVisibility;
        std::optional<bool> visibleToTeam;
        std::optional<std::vector<qint64>> visibleToUserIds;
        bool clearVisibleUserIds = false;
    };

    GoogleCalendarRepository(std::shared_ptr<HttpClient> client, std::optional<QString> companyId);

    QCoro::Task<Status> getStatus() const;
    QCoro::Task<std::vector<GoogleCalendarEvent>> getEvents(QString startDate, QString endDate) const;
    QCoro::Task<std::vector<GoogleCalendarAccountCalendars>> listAllCalendars() const;
    QCoro::Task<void> updateSelectedCalendars(QString accountId, QStringList calendarIds) const;
    QCoro::Task<Json> updateSyncSettings(SyncSettings settings) const;
    QCoro::Task<QString> getAuthUrl(std::optional<QString> redirectAfter) const;
    QCoro::Task<void> disconnect(std::optional<QString> accountId, bool removeEvents) const;

private:
    QueryParameters withCompany(QueryParameters query) const;
    Json withCompany(Json body) const;

    std::shared_ptr<HttpClient> client_;
    std::optional<QString> companyId_;
};

// Keyed by the signed-in user's current company id; an empty key means no company.
using GoogleCalendarRepositoryFamily =
    state::ProviderFamily<std::shared_ptr<GoogleCalendarRepository>, QString>;
const GoogleCalendarRepositoryFamily& googleCalendarRepositoryProvider();

// The user's Microsoft calendar connections; no company id is sent.
class MicrosoftCalendarRepository {
public:
    struct Status {
        std::vector<MicrosoftCalendarAccount> accounts;
        bool configured = true;
        bool connected = false;
    };

    explicit MicrosoftCalendarRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<Status> getStatus() const;
    QCoro::Task<std::vector<MicrosoftCalendarAccountCalendars>> listAllCalendars() const;
    QCoro::Task<void> updateSelectedCalendars(QString accountId, QStringList calendarIds) const;
    QCoro::Task<void> updateSyncSettings(QString accountId, std::optional<QString> syncCalendarId,
                                         bool syncToMicrosoft, std::optional<QString> syncScope) const;
    QCoro::Task<QString> getAuthUrl() const;
    QCoro::Task<void> disconnect(QString accountId, bool removeEvents) const;

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<MicrosoftCalendarRepository>>& microsoftCalendarRepositoryProvider();
// Loaded when first watched; disposed when nobody watches them.
const state::FutureProvider<MicrosoftCalendarRepository::Status>& microsoftCalendarStatusProvider();
const state::FutureProvider<std::vector<MicrosoftCalendarAccountCalendars>>& microsoftCalendarsProvider();

}  // namespace hm
