#pragma once

#include "presentation/features/catalog/catalog_placeholder_page.h"

namespace hm {

// One takeoff, by its "id" argument.
class TakeoffScreen : public CatalogPlaceholderPage {
public:
    explicit TakeoffScreen(QVariantMap arguments, QWidget* parent = nullptr);
};

}  // namespace hm
