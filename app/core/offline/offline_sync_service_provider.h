#pragma once

namespace hm {

// Makes offlineSyncServiceProvider build the offline engine from the configured HTTP client, the build's
// switch, the per-backend offline box and the signed-in user id cached with the bearer token. The engine
// starts at once (without waiting) and is disposed with its holder. Called once at start-up.
void installOfflineSyncService();

}  // namespace hm
