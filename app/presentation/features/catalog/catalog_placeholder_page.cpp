#include "presentation/features/catalog/catalog_placeholder_page.h"

#include <QVBoxLayout>

#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

CatalogPlaceholderPage::CatalogPlaceholderPage(const QString& objectName, const QString& title,
                                               const QString& message, char16_t icon, QVariantMap arguments,
                                               QWidget* parent)
    : QWidget(parent), arguments_(std::move(arguments)) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    std::function<void()> back;
    const ShellRouter& router = shellTargetRouter();
    if (router.canPop && router.canPop())
        back = [] {
            if (shellTargetRouter().pop) shellTargetRouter().pop();
        };
    layout->addWidget(new PageTitleBar(title, back));
    EmptyStateOptions empty;
    empty.icon = icon;
    empty.title = title;
    empty.message = message;
    layout->addWidget(new EmptyState(empty), 1);
}

}  // namespace hm
