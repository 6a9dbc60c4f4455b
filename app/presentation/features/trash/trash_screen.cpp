#include "presentation/features/trash/trash_screen.h"

#include <QCoro/QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "data/datasources/trash_datasource.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/cards/tabbed_list_card.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/trash/trash_kind_view.h"
#include "presentation/features/trash/trash_tab_view.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

constexpr auto& kKinds = EnumTraits<TrashEntityType>::entries;

}  // namespace

TrashScreen::TrashScreen(std::shared_ptr<TrashDatasource> source, std::optional<TrashEntityType> initial,
                         QWidget* parent)
    : QWidget(parent), source_(std::move(source)), tabs_(new QTabBar), pages_(new QStackedWidget) {
    using L = AppLocalizations;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->setSpacing(16);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new SettingsScopeTitle(uiText(&L::trash, "Trash"), SettingsScope::company), 1);
    auto* refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("trashRefreshButton"));
    refresh->setIcon(glyphIcon(Glyph::refresh, 22, hmColors(this)[u"ink"]));
    refresh->setIconSize(QSize(22, 22));
    refresh->setAutoRaise(true);
    refresh->setToolTip(uiText(&L::refresh, "Refresh"));
    connect(refresh, &QToolButton::clicked, this, [this] { reloadSummary(); });
    bar->addWidget(refresh);
    layout->addLayout(bar);

    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    for (const auto& kind : kKinds) {
        tabs_->addTab(trashKindLabel(kind.value));
        pages_->addWidget(new QWidget);
    }
    layout->addWidget(new TabbedListCard(tabs_, pages_), 1);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0) return;
        tab(kKinds[static_cast<std::size_t>(index)].value);
        pages_->setCurrentIndex(index);
    });
    const int start = initial ? static_cast<int>(*initial) : 0;
    tabs_->setCurrentIndex(start);
    tab(kKinds[static_cast<std::size_t>(start)].value);
    pages_->setCurrentIndex(start);
    reloadSummary();
}

TrashTabView* TrashScreen::tab(TrashEntityType type) {
    const int index = static_cast<int>(type);
    if (TrashTabView* view = views_.value(index)) return view;
    auto* view = new TrashTabView(source_, type);
    view->setOnRestored([this, type] {
        reloadSummary();
        loadDeleters(type);
    });
    QWidget* placeholder = pages_->widget(index);
    pages_->insertWidget(index, view);
    pages_->removeWidget(placeholder);
    placeholder->deleteLater();
    views_.insert(index, view);
    loadDeleters(type);
    return view;
}

TrashTabView* TrashScreen::currentTab() {
    return views_.value(tabs_->currentIndex());
}

void TrashScreen::reloadSummary() {
    [](QPointer<TrashScreen> self, std::shared_ptr<TrashDatasource> source) -> QCoro::Task<> {
        std::optional<QMap<QString, qint64>> counts;
        try {
            counts = co_await source->getSummary();
        } catch (...) {
        }
        // A failed summary shows no counts; the tabs keep working.
        if (self) self->showCounts(counts.value_or(QMap<QString, qint64>()));
    }(QPointer<TrashScreen>(this), source_);
}

void TrashScreen::showCounts(const QMap<QString, qint64>& counts) {
    const HmColors& colors = hmColors(this);
    for (int i = 0; i < tabs_->count(); ++i) {
        const qint64 count = counts.value(trashSlug(kKinds[static_cast<std::size_t>(i)].value), 0);
        QWidget* badge = nullptr;
        if (count > 0) {
            auto* label = new QLabel(QString::number(count));
            label->setObjectName(QStringLiteral("trashCountBadge"));
            label->setStyleSheet(
                QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 1px 6px;"
                               " font-size: 11px; font-weight: 600;")
                    .arg(colors[u"danger-soft"].name(), colors[u"danger"].name()));
            badge = label;
        }
        QWidget* old = tabs_->tabButton(i, QTabBar::RightSide);
        tabs_->setTabButton(i, QTabBar::RightSide, badge);
        if (old) old->deleteLater();
    }
}

void TrashScreen::loadDeleters(TrashEntityType type) {
    [](QPointer<TrashScreen> self, std::shared_ptr<TrashDatasource> source,
       TrashEntityType type) -> QCoro::Task<> {
        QList<TrashDeletedBy> deleters;
        try {
            deleters = co_await source->getDeleters(trashSlug(type));
        } catch (...) {
        }
        if (!self) co_return;
        if (TrashTabView* view = self->views_.value(static_cast<int>(type))) view->setDeleters(deleters);
    }(QPointer<TrashScreen>(this), source_, type);
}

}  // namespace hm
