#pragma once

#include "core/utils/detail_layout.h"

namespace hm {
namespace state {
class Ref;
}

// Whether a detail screen stacks its cards in rows. Watches the user's and the company's settings, so the
// caller's state rebuilds when either changes.
bool detailRowsLayoutFor(state::Ref& ref, DetailScreen screen);
// The activity detail screen's choice.
bool detailRowsLayout(state::Ref& ref);

}  // namespace hm
