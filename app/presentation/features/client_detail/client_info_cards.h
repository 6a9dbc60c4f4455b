#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include "presentation/features/client_detail/client_detail_context.h"

class QWidget;

namespace hm {

// The cards of the client page that show the client record's own information. Only the notes card
// changes data.
QWidget* buildClientNotesCard(const ClientDetailContext& context);
QWidget* buildClientAdditionalInfoCard(const ClientDetailContext& context);
QWidget* buildClientAddressCard(const ClientDetailContext& context);  // narrow layout
QWidget* buildClientMapCard(const ClientDetailContext& context);      // wide layout
QWidget* buildClientStatisticsCard(const ClientDetailContext& context);

// The street lines, "city, state", zip and country, each when set, one per line.
QString clientAddressText(const Client& client);
// "Today at 08:05", "Yesterday at 08:05" or "5 days ago".
QString clientLastActivityText(const Client& client);
// The map service's search page at the coordinates.
QUrl clientMapsSearchUrl(double latitude, double longitude);

// Whether the statistics card has anything to show.
bool clientHasStatistics(const Client& client);

}  // namespace hm
