#pragma once

#include "presentation/common/cards/info_chip.h"

namespace hm {

// The salesperson of a record, as a primary-coloured chip.
class SalespersonChip : public InfoChip {
public:
    explicit SalespersonChip(const QString& name, QWidget* parent = nullptr);
};

}  // namespace hm
