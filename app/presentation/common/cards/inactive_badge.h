#pragma once

#include "presentation/common/cards/status_badge.h"

namespace hm {

// "Inactive" on a neutral tone, with the reason (when there is one) as its tooltip.
class InactiveBadge : public StatusBadge {
public:
    explicit InactiveBadge(const QString& reason = {}, QWidget* parent = nullptr);
    // Its look, for places that draw it rather than place the widget.
    static StatusBadgeOptions options();
};

}  // namespace hm
