#pragma once

#include "presentation/features/catalog/catalog_placeholder_page.h"

namespace hm {

// The company's catalog of trades and priced items.
class CatalogScreen : public CatalogPlaceholderPage {
public:
    explicit CatalogScreen(QVariantMap arguments, QWidget* parent = nullptr);
};

}  // namespace hm
