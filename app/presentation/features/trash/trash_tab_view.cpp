#include "presentation/features/trash/trash_tab_view.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "core/errors/app_exception.h"
#include "data/datasources/trash_datasource.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/trash/trash_kind_view.h"
#include "presentation/features/trash/trash_tab_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

enum Page { kLoading, kError, kList, kEmpty };

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
}

QString interfaceLanguage() {
    const QString language = uiTexts().locale().languageCode;
    if (language == QStringLiteral("pt")) return QStringLiteral("pt_BR");
    if (language == QStringLiteral("es")) return QStringLiteral("es");
    return QStringLiteral("en");
}

}  // namespace

TrashTabView::TrashTabView(std::shared_ptr<TrashDatasource> source, TrashEntityType type, QWidget* parent)
    : QWidget(parent)
    , source_(source)
    , type_(type)
    , state_(new TrashTabState(std::move(source), type, this))
    , line_(new QLineEdit)
    , searchPause_(new QTimer(this))
    , chips_(new QWidget)
    , pages_(new QStackedWidget)
    , scroll_(new QScrollArea)
    , listLayout_(nullptr) {
    using L = AppLocalizations;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    searchPause_->setSingleShot(true);
    searchPause_->setInterval(kSearchPauseMs);
    connect(searchPause_, &QTimer::timeout, this, [this] { state_->setSearch(line_->text()); });

    new QVBoxLayout(chips_);
    chips_->layout()->setContentsMargins(0, 0, 0, 0);
    SearchFilterPanelOptions options;
    options.line = line_;
    options.hint = uiText(&L::search, "Search");
    options.onChanged = [this](const QString&) { searchPause_->start(); };
    options.extraFilters = chips_;
    options.autofocus = false;
    layout->addWidget(new SearchFilterPanel(std::move(options)));
    rebuildChips();

    auto* loading = new QWidget;
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    pages_->addWidget(loading);
    errorPage_ = new QWidget;
    new QVBoxLayout(errorPage_);
    pages_->addWidget(errorPage_);

    auto* list = new QWidget;
    listLayout_ = new QVBoxLayout(list);
    listLayout_->setContentsMargins(16, 8, 16, 24);
    listLayout_->setSpacing(8);
    scroll_->setWidget(list);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (scroll_->verticalScrollBar()->maximum() - value <= 200) state_->loadMore();
    });
    pages_->addWidget(scroll_);

    EmptyStateOptions empty;
    empty.icon = Glyph::deleteIcon;
    empty.title = uiText(&L::trashIsEmpty, "Trash is Empty");
    empty.message = uiText(&L::deletedItemsWillAppearHere, "Deleted items will appear here");
    pages_->addWidget(new EmptyState(std::move(empty)));
    layout->addWidget(pages_, 1);

    connect(state_, &TrashTabState::changed, this, [this] { render(); });
    render();
}

void TrashTabView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    QTimer::singleShot(0, this, [this] { state_->reload(); });
}

void TrashTabView::setDeleters(QList<TrashDeletedBy> deleters) {
    deleters_ = std::move(deleters);
    rebuildChips();
}

void TrashTabView::rebuildChips() {
    using L = AppLocalizations;
    clearLayout(chips_->layout());
    auto addRow = [this](char16_t icon, const QList<std::pair<QString, QString>>& choices,
                         const QString& current, std::function<void(const QString&)> choose) {
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        rowLayout->setSpacing(8);
        rowLayout->addWidget(SearchFilterPanel::groupIcon(icon));
        for (const auto& [value, label] : choices) {
            rowLayout->addWidget(SearchFilterPanel::filterChip(
                label, [choose, value = value] { choose(value); }, value == current));
        }
        rowLayout->addStretch(1);
        chips_->layout()->addWidget(row);
    };
    addRow(Glyph::schedule,
           {{QStringLiteral("today"), uiText(&L::today, "Today")},
            {QStringLiteral("7d"), uiText(&L::last7Days, "Last 7 Days")},
            {QStringLiteral("30d"), uiText(&L::last30Days, "Last 30 Days")},
            {QStringLiteral("all"), uiText(&L::allTime, "All time")}},
           state_->period(), [this](const QString& value) {
               state_->setPeriod(value);
               rebuildChips();
           });
    addRow(Glyph::sort,
           {{QStringLiteral("recent"), uiText(&L::newest, "Newest")},
            {QStringLiteral("oldest"), uiText(&L::oldest, "Oldest")},
            {QStringLiteral("name"), uiText(&L::name, "Name")}},
           state_->sort(), [this](const QString& value) {
               state_->setSort(value);
               rebuildChips();
           });
    if (!deleters_.isEmpty()) {
        QList<std::pair<QString, QString>> people;
        for (const TrashDeletedBy& each : deleters_) people.append({each.id, each.name});
        addRow(Glyph::person, people, state_->deletedBy().value_or(QString()), [this](const QString& id) {
            state_->toggleDeletedBy(id);
            rebuildChips();
        });
    }
}

void TrashTabView::render() {
    using L = AppLocalizations;
    const TrashTabState& s = *state_;
    if (!s.loadedOnce() && s.isLoading()) {
        pages_->setCurrentIndex(kLoading);
        return;
    }
    if (s.failure() && s.items().isEmpty()) {
        clearLayout(errorPage_->layout());
        ErrorStateOptions error;
        error.title = uiText(&L::errorOccurred, "An error occurred");
        error.message = friendlyErrorMessage(s.failure());
        error.onRetry = [this] { state_->reload(); };
        errorPage_->layout()->addWidget(new ErrorState(std::move(error)));
        pages_->setCurrentIndex(kError);
        return;
    }
    if (s.items().isEmpty()) {
        pages_->setCurrentIndex(s.loadedOnce() ? kEmpty : kLoading);
        return;
    }
    clearLayout(listLayout_);
    for (const TrashItem& item : s.items()) listLayout_->addWidget(itemCard(item));
    if (s.hasMore()) listLayout_->addWidget(new AppLoader(20), 0, Qt::AlignHCenter);
    listLayout_->addStretch(1);
    pages_->setCurrentIndex(kList);
}

QWidget* TrashTabView::itemCard(const TrashItem& item) {
    const HmColors& colors = hmColors(this);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("trashItemCard"));
    card->setStyleSheet(
        QStringLiteral("#trashItemCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(12);

    auto* leading = new QLabel;
    leading->setFixedSize(48, 48);
    leading->setAlignment(Qt::AlignCenter);
    QColor soft = colors[u"danger-soft"];
    soft.setAlphaF(0.5);
    leading->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,%4); border-radius: 8px; border: none;")
                               .arg(soft.red())
                               .arg(soft.green())
                               .arg(soft.blue())
                               .arg(soft.alphaF()));
    leading->setPixmap(glyphPixmap(trashKindIcon(type_), 22, colors[u"danger"]));
    row->addWidget(leading);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString titleText = item.title.trimmed().isEmpty() ? QStringLiteral("—") : item.title;
    auto* title = new QLabel(titleText);
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    title->setTextFormat(Qt::PlainText);
    texts->addWidget(title);
    if (item.subtitle && !item.subtitle->isEmpty()) {
        auto* subtitle = new QLabel(*item.subtitle);
        subtitle->setTextFormat(Qt::PlainText);
        styleLabel(subtitle, TextRole::bodySmall);
        texts->addWidget(subtitle);
    }
    QStringList meta;
    if (item.deletedAt)
        meta.append(trashTimeAgo(item.deletedAt->toQDateTime(), QDateTime::currentDateTimeUtc(),
                                 interfaceLanguage()));
    if (item.deletedBy && !item.deletedBy->name.isEmpty())
        meta.append(uiTexts().deletedByUser(item.deletedBy->name));
    if (!meta.isEmpty()) {
        auto* metaRow = new QHBoxLayout;
        metaRow->setSpacing(4);
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(Glyph::history, 13, QColor(0xFF9E9E9E)));
        metaRow->addWidget(icon);
        auto* metaText = new QLabel(meta.join(QStringLiteral(" · ")));
        metaText->setTextFormat(Qt::PlainText);
        styleLabel(metaText, TextRole::bodySmall, QColor(0xFF9E9E9E));
        metaRow->addWidget(metaText, 1);
        texts->addLayout(metaRow);
    }
    row->addLayout(texts, 1);

    auto* restore = new QToolButton;
    restore->setObjectName(QStringLiteral("trashRestoreButton"));
    restore->setIcon(glyphIcon(Glyph::restore, 22, colors[u"ink"]));
    restore->setIconSize(QSize(22, 22));
    restore->setToolTip(uiText(&AppLocalizations::restore, "Restore"));
    restore->setAutoRaise(true);
    connect(restore, &QToolButton::clicked, this, [this, item] { askRestore(item); });
    row->addWidget(restore);
    return card;
}

void TrashTabView::askRestore(const TrashItem& item) {
    [](QPointer<TrashTabView> self, TrashItem item) -> QCoro::Task<> {
        using L = AppLocalizations;
        ConfirmationOptions options;
        options.title = uiText(&L::restore, "Restore");
        options.message = uiText(&L::restoreConfirmation, "Are you sure you want to restore this item?");
        const std::optional<bool> answer = co_await ConfirmationDialog::show(self, options);
        if (!self || answer != true) co_return;
        std::shared_ptr<TrashDatasource> source = self->source_;
        const QString slug = trashSlug(self->type_);
        bool restored = false;
        try {
            co_await source->restore(slug, item.id);
            restored = true;
        } catch (...) {
        }
        if (!self) co_return;
        if (!restored) {
            SnackBarHelper::showError(self, uiText(&L::errorOccurred, "An error occurred"));
            co_return;
        }
        self->state_->removeItem(item.id);
        if (self->onRestored_) self->onRestored_();
        SnackBarHelper::showSuccess(self, uiText(&L::restoreSuccess, "Restored successfully"));
    }(QPointer<TrashTabView>(this), item);
}

}  // namespace hm
