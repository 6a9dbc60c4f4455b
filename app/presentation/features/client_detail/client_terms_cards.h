#pragma once

#include "presentation/features/client_detail/client_detail_context.h"

class QWidget;

namespace hm {

// The commission card (read-only: commission is edited in the client form) and the purchase-order switch.
QWidget* buildClientCommissionCard(const ClientDetailContext& context);
QWidget* buildClientPoRequirementCard(const ClientDetailContext& context);

// "7.5%": one decimal.
QString commissionPercentText(double percentage);

}  // namespace hm
