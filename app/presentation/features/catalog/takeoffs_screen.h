#pragma once

#include "presentation/features/catalog/catalog_placeholder_page.h"

namespace hm {

// The measured takeoffs of the catalog.
class TakeoffsScreen : public CatalogPlaceholderPage {
public:
    explicit TakeoffsScreen(QVariantMap arguments, QWidget* parent = nullptr);
};

}  // namespace hm
