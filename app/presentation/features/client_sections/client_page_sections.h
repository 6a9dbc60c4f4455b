#pragma once

#include "presentation/features/client_detail/client_detail_context.h"

namespace hm {

// The lower sections of the client page, ready to mount: addresses, contacts, jobs (with "New Job" while the
// client is not locked), activities, documents and reviews.
ClientDetailSections clientPageSections();

}  // namespace hm
