#pragma once

#include "presentation/features/catalog/catalog_placeholder_page.h"

namespace hm {

// A good-better-best proposal: a new one for the "call", "job" or "client" argument, or the one of its "id".
class ProposalScreen : public CatalogPlaceholderPage {
public:
    explicit ProposalScreen(QVariantMap arguments, QWidget* parent = nullptr);
};

}  // namespace hm
