#pragma once

#include "presentation/common/selectors/client_choice.h"

class QWidget;

namespace hm {

// The rows of the client selector's sheet.
QWidget* clientListTile(const ClientChoice& client, QWidget* parent);
QWidget* accountListTile(const AccountChoice& account, QWidget* parent);

}  // namespace hm
