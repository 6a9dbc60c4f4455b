#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "presentation/features/client_detail/client_detail_context.h"

class QWidget;

namespace hm {

// The client's access to the company's client portal and the client's sign-in link (made fresh by the
// backend each time): open it, copy it or have the backend e-mail it. A sign-in link lets its holder act
// as the client, so the switch and the link actions are offered only to users who may edit the company.
QWidget* buildClientPortalCard(const ClientDetailContext& context);

// A new sign-in link for the client; fails when the backend sends an empty one.
QCoro::Task<QString> generateClientMagicLink(state::ProviderContainer& container, QString clientId);

}  // namespace hm
