#pragma once

#include <QCoro/QCoroTask>

#include "presentation/features/client_detail/client_detail_context.h"

class QWidget;

namespace hm {

// The top card of the client page: picture, name, account and jobs links, tags and the accounting sync
// line.
QWidget* buildClientHeaderCard(const ClientDetailContext& context);
// The red notice over a locked client and the grey one over an inactive client.
QWidget* buildClientLockedBanner(const ClientDetailContext& context);
QWidget* buildClientInactiveBanner(const ClientDetailContext& context);

// Opens the client's customer in the accounting service's web application.
QCoro::Task<> openClientOnQuickBooks(ClientDetailContext context);

}  // namespace hm
