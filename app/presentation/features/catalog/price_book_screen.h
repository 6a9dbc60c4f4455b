#pragma once

#include "presentation/features/catalog/catalog_placeholder_page.h"

namespace hm {

// The company's price book of flat-rate tasks.
class PriceBookScreen : public CatalogPlaceholderPage {
public:
    explicit PriceBookScreen(QVariantMap arguments, QWidget* parent = nullptr);
};

}  // namespace hm
