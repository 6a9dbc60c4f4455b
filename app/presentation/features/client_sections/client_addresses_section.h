#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <exception>
#include <optional>

#include "data/models/crm/address.h"
#include "presentation/common/selectors/address_lookup.h"
#include "presentation/features/client_sections/section_widgets.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

struct Project;

// A job site taken from one of the client's jobs; never stored.
struct JobSiteAddress {
    QString address;
    QString label;  // the job's code, empty when it has none
    QString projectId;
    bool operator==(const JobSiteAddress&) const = default;
};

// Up to four distinct job sites, in job order: the first job with an address wins, compared without case.
QList<JobSiteAddress> jobSiteAddresses(const QList<Project>& projects);

// The detail of a failed address-list load: "[status] " and the answer's "error" or "message" for a
// refused request, else the failure's own text.
QString addressListFailureDetail(const std::exception_ptr& failure);

// The client page's card of saved addresses (add, edit, delete, mark primary or billing) with the job sites
// of the client's jobs below them. Every change reloads the address list only.
class ClientAddressesSection : public QWidget {
    Q_OBJECT

public:
    ClientAddressesSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr,
                           AddressLookup lookup = {});

    // The action menu of an address tile, in menu order.
    static QList<RecordMenuEntry> menuFor(const Address& address);
    void onMenuAction(const QString& key, const Address& address);
    void openForm(const std::optional<Address>& address);
    QCoro::Task<> setPrimary(Address address);
    QCoro::Task<> setBilling(Address address);
    QCoro::Task<> confirmDelete(Address address);

private:
    void render();
    QWidget* tile(const Address& address);
    QWidget* jobSiteRow(const JobSiteAddress& entry);
    QCoro::Task<> markAddress(Address address, bool billing);
    void reload();

    state::ProviderContainer& container_;
    QString clientId_;
    AddressLookup lookup_;
    QVBoxLayout* body_;
};

}  // namespace hm
