#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/scheduling/geocoding_records.h"

namespace hm {

class HttpClient;

// One lead marketplace the company can switch on.
struct MarketplaceProvider {
    QString provider;
    QString name;
    bool connected = false;
    std::optional<QString> emailAddress;  // where the marketplace sends its leads by e-mail
    std::optional<QString> webhookUrl;    // what the marketplace calls with its leads

    static MarketplaceProvider fromJson(const Json& json);
};

// One lead a marketplace delivered. `status`: "lead", "duplicate", "ignored" or "confirmation" (a
// forwarding-confirmation mail whose `confirmationUrl` confirms the forwarding).
struct MarketplaceDelivery {
    QString id;
    bool canReply = false;
    QString provider = QStringLiteral("other");
    QString status = QStringLiteral("lead");
    std::optional<QString> subject;
    std::optional<QString> projectId;
    std::optional<QString> confirmationUrl;
    std::optional<DateTime> createdAt;

    static MarketplaceDelivery fromJson(const Json& json);
};

struct MarketplaceLeadsState {
    std::vector<MarketplaceProvider> providers;
    std::vector<MarketplaceDelivery> recent;

    static MarketplaceLeadsState fromJson(const Json& json);
};

// Where the company's trucks are, from its fleet-tracking account. `error` "fleet_unauthorized" asks for
// new credentials.
struct FleetState {
    bool connected = false;
    std::optional<QString> provider;
    std::optional<QString> error;
    std::vector<FleetVehicle> vehicles;

    static FleetState fromJson(const Json& json);
};

struct ThumbtackAccount {
    bool configured = false;
    bool connected = false;
    std::optional<QString> accountEmail;
    QStringList businesses;
    std::optional<QString> lastError;

    static ThumbtackAccount fromJson(const Json& json);
};

// A roof measurement report read into a job; the measurement sheet reads further keys itself.
struct RoofMeasurement {
    JsonValue measurement;

    std::optional<QString> pitch() const;
    bool readByAi() const;
    QString source() const;
};

// Lead marketplaces, fleet tracking and roof reports, on the direct road.
class ServiceIntegrationsRepository {
public:
    explicit ServiceIntegrationsRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<MarketplaceLeadsState> marketplaceLeads() const;
    QCoro::Task<MarketplaceLeadsState> connect(QString marketplace) const;
    // `fresh` asks the backend to fetch positions from the provider now.
    QCoro::Task<FleetState> fleet(bool fresh = false) const;
    QCoro::Task<FleetState> connectFleet(Json settings) const;
    QCoro::Task<void> disconnectFleet() const;
    QCoro::Task<ThumbtackAccount> thumbtack() const;
    QCoro::Task<QString> thumbtackAuthUrl() const;
    QCoro::Task<void> disconnectThumbtack() const;
    QCoro::Task<void> replyOnThumbtack(QString deliveryId, QString text) const;
    QCoro::Task<void> thumbtackJobStatus(QString deliveryId, QString status) const;
    QCoro::Task<RoofMeasurement> importMeasurementReport(QString projectId, QByteArray bytes,
                                                         QString fileName) const;

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<ServiceIntegrationsRepository>>&
serviceIntegrationsRepositoryProvider();
const state::FutureProvider<MarketplaceLeadsState>& marketplaceLeadsProvider();
const state::FutureProvider<FleetState>& fleetProvider();
const state::FutureProvider<ThumbtackAccount>& thumbtackAccountProvider();

}  // namespace hm
