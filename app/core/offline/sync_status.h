#pragma once

namespace hm {

// The offline sync status; the banner picks its colour by the position of the value in this order.
enum class SyncStatus { idle, syncing, partial, error };

}  // namespace hm
