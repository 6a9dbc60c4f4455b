#pragma once

#include <QString>

#include "presentation/features/client_detail/client_detail_context.h"

class QWidget;

namespace hm {

// The client's link to a customer of the connected accounting service: link, create, push, import,
// unlink and open. The actions change the company's books, so they are offered only to users who manage
// the accounting integration; others see the link's state.
QWidget* buildClientQuickBooksCard(const ClientDetailContext& context);

// The short date of the user's language, a blank and the 24-hour time, in local time.
QString quickBooksSyncTimeText(const DateTime& time);

}  // namespace hm
