#include "presentation/common/cards/customer_supplied_badge.h"

#include <QHBoxLayout>
#include <algorithm>

#include "core/state/async_value.h"
#include "core/state/watcher.h"
#include "data/datasources/project_inventory_items_provider.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

StatusBadgeOptions suppliedOptions(BadgeSize size) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    StatusBadgeOptions options;
    options.label = uiText(&AppLocalizations::customerSuppliedBadge, "Customer-supplied");
    options.variant = BadgeVariant::neutral;
    options.size = size;
    options.icon = Glyph::personOutline;
    options.tone = scheme.tertiary.isValid() ? scheme.tertiary : scheme.secondary;
    return options;
}

}  // namespace

CustomerSuppliedBadge::CustomerSuppliedBadge(state::ProviderContainer& container, const QString& projectId,
                                             BadgeSize size, QWidget* parent)
    : QWidget(parent), size_(size) {
    setObjectName(QStringLiteral("CustomerSuppliedBadge"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setVisible(false);
    if (projectId.isEmpty()) return;
    auto* watcher = new state::Watcher(this);
    watcher->watch(container, projectInventoryItemsProvider()(projectId),
                   [this](const state::AsyncValue<QList<ProjectInventoryItem>>& items) {
                       const bool supplied = items.hasValue() && !items.hasError() &&
                                             std::any_of(items.value().begin(), items.value().end(),
                                                         [](const ProjectInventoryItem& item) {
                                                             return item.isSuppliedByClient();
                                                         });
                       showSupplied(supplied);
                   });
}

void CustomerSuppliedBadge::showSupplied(bool supplied) {
    if (supplied && !badge_) {
        badge_ = new StatusBadge(suppliedOptions(size_), this);
        layout()->addWidget(badge_);
    } else if (!supplied && badge_) {
        delete badge_;
        badge_ = nullptr;
    }
    // Hidden rather than empty, so the row it sits in keeps no gap for it.
    setVisible(supplied);
}

}  // namespace hm
