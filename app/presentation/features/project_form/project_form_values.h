#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "data/datasources/crm_datasource.h"
#include "data/models/crm/account.h"
#include "data/models/crm/client.h"
#include "data/models/crm/contact.h"
#include "data/models/project/project.h"
#include "data/models/project/project_type.h"

namespace hm {

struct AddressDetails;

// One person on the job site as the form edits it.
struct SiteContactRow {
    QString name;
    std::optional<QString> phone;
    QString email;
    bool showOnActivity = true;
    bool operator==(const SiteContactRow&) const = default;
};

// Everything the job form holds, without widgets: what opens it, what the picks change and what a save
// sends. The screen copies its text fields in before acting and writes them back after.
struct ProjectFormValues {
    static constexpr int kMaxSiteContacts = 5;

    QString title;
    QString description;
    QString internalNotes;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QString code;
    QString purchaseOrder;
    // The address text that the coordinates, place and formatted address belong to.
    std::optional<QString> geocodedAddressText;
    QList<SiteContactRow> siteContacts;

    std::optional<QString> selectedClientId;
    std::optional<Client> selectedClient;
    std::optional<Account> selectedAccount;
    QString billToType = QStringLiteral("client");
    std::vector<ProjectType> selectedProjectTypes;
    std::optional<QString> customTypeName;
    ProjectStatus status = ProjectStatus::draft;
    ProjectPriority priority = ProjectPriority::medium;
    std::optional<QDateTime> deadline;
    std::optional<QString> source;
    std::optional<QString> assignedTo;
    std::optional<QString> salespersonId;
    std::optional<QString> facilityId;
    std::optional<QString> pricingTierId;
    std::optional<bool> surchargeOverride;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    bool useClientAddress = false;
    bool useAccountAddress = false;
    bool useClientContact = false;
    bool defaultDeadlineApplied = false;

    // The values of the job being edited (none: a new job for `clientId`, when given).
    static ProjectFormValues start(const Project* project, const std::optional<QString>& clientId);
    static QList<SiteContactRow> initialSiteContacts(const Project* project);

    // The street text changed: coordinates that belonged to another text are dropped.
    void addressTextChanged(const QString& text);
    void applyAddressDetails(const AddressDetails& details);
    void clearAddressFields(const std::optional<QString>& addressLine2);

    // A client chosen (or the choice cleared). An edited job keeps its own lead source. Answers the account
    // to load next: the client's own, else (no client) the account the form was opened for.
    std::optional<QString> applyClient(const std::optional<Client>& client, bool editing,
                                       const std::optional<QString>& openedForAccountId);
    // The account behind the job arrived; a new job is then billed to it and run by its default manager.
    void applyLoadedAccount(const Account& account, bool editing);
    // An account picked instead of a client.
    void applyChosenAccount(const Account& account, bool editing);
    void applyDefaultAssignedUser(const std::optional<QString>& userId);
    // The company default: `now` plus that many days, none without a default. Once, unless forced.
    void applyDefaultDeadline(std::optional<qint64> days, const QDateTime& now, bool force);

    bool addSiteContact();
    bool removeSiteContact(int index);
    void toggleUseClientContact(bool value);
    void addAccountContacts(const QList<Contact>& contacts);
    // The rows that hold anything, as the job's "site_contacts" list.
    Json collectSiteContacts() const;

    // The account that stands behind the job: the picked one, or the chosen client's.
    std::optional<QString> knownAccountId() const;
    ProjectFields createFields(const QString& otherLabel) const;
    ProjectFields updateFields(const Project& edited, const QString& otherLabel) const;

private:
    void fillAddress(ProjectFields& fields) const;
    void fillShared(ProjectFields& fields) const;
};

// The one-time type name a save uses: the typed name, else (no type and a title) the word for "other".
std::optional<QString> impliedJobType(const std::optional<QString>& customTypeName, bool typesChosen,
                                      const QString& otherLabel, const QString& title);

// The name under which an account contact lands in a site-contact row.
QString contactDisplayName(const Contact& contact);

}  // namespace hm
