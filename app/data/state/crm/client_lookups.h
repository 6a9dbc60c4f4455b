#pragma once

#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/crm/client_storage.h"

namespace hm {

// Read-only client lookups, loaded on demand and dropped when no view watches them; equal keys share one
// load. Each belongs to the signed-in company and reloads when it changes.
extern const state::FutureProviderFamily<Client, QString> clientDetailProvider;
// The first 20 clients matching the text (a null text: the first 20 clients). Re-runs whenever the whole
// client list reloads, so an open picker sees a client that was just created.
extern const state::FutureProviderFamily<QList<Client>, QString> clientsSearchProvider;
extern const state::FutureProviderFamily<ClientStorage, QString> clientStorageProvider;
extern const state::FutureProviderFamily<ClientFilesResponse, QString> clientFilesProvider;
// Client lists by search text; views invalidate the whole family after changing a client.
extern const state::FutureProviderFamily<QList<Client>, QString> clientsListProvider;
// The sources and tags the clients list's filter panel offers.
extern const state::FutureProvider<ClientFilterOptions> clientFilterOptionsProvider;

}  // namespace hm
