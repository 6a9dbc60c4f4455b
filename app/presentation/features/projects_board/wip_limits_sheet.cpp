#include "presentation/features/projects_board/wip_limits_sheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/crm/kanban_filters_state.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

WipLimitsSheet::WipLimitsSheet(state::ProviderContainer& container, std::function<void(const QString&)> push,
                               QWidget* parent)
    : QDialog(parent), container_(container) {
    setObjectName(QStringLiteral("WipLimitsSheet"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(t.wipLimits());
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    auto* title = new QLabel(t.wipLimits(), this);
    styleLabel(title, TextRole::titleMedium, colors[u"ink"], 600);
    layout->addWidget(title);
    auto* description = new QLabel(t.wipLimitsDescription(), this);
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodySmall, colors[u"muted"]);
    layout->addWidget(description);
    switch_ = new QCheckBox(t.wipLimitsEnabled(), this);
    switch_->setObjectName(QStringLiteral("wipLimitsEnabled"));
    switch_->setChecked(container_.read(kanbanFiltersProvider).wipLimitsEnabled);
    connect(switch_, &QCheckBox::clicked, this,
            [this] { container_.notifier(kanbanFiltersProvider)->toggleWipLimits(); });
    layout->addWidget(switch_);
    auto* configure =
        new QPushButton(glyphIcon(Glyph::tune, 18, colors[u"on-primary"]), t.configureWipLimits(), this);
    configure->setObjectName(QStringLiteral("configureWipLimits"));
    configure->setCursor(Qt::PointingHandCursor);
    configure->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 10px;"
                       " padding: 10px 16px; font-weight: 600; }")
            .arg(AppColors::css(colors[u"primary"]), AppColors::css(colors[u"on-primary"])));
    connect(configure, &QPushButton::clicked, this, [this, push = std::move(push)] {
        close();
        if (push) push(QStringLiteral("/settings/kanban-workflow-designer"));
    });
    layout->addWidget(configure);
    watch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        kanbanFiltersProvider,
        [this](const KanbanFilters& filters) { switch_->setChecked(filters.wipLimitsEnabled); }));
}

WipLimitsSheet::~WipLimitsSheet() {
    if (watch_) watch_->close();
}

}  // namespace hm
