#include "presentation/common/cards/tabbed_section_card.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/common/cards/section_card.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {

TabbedSectionCard::TabbedSectionCard(QList<TabbedSectionTab> tabs, int initialIndex, bool largeTitle,
                                     QWidget* parent)
    : QWidget(parent), index_(initialIndex), largeTitle_(largeTitle) {
    setObjectName(QStringLiteral("TabbedSectionCard"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    setTabs(std::move(tabs));
}

void TabbedSectionCard::setTabs(QList<TabbedSectionTab> tabs) {
    tabs_ = std::move(tabs);
    for (const TabbedSectionTab& tab : tabs_) {
        if (tab.content) tab.content->setParent(this);
        if (tab.trailing) tab.trailing->setParent(this);
    }
    rebuild();
}

void TabbedSectionCard::select(int index) {
    index_ = index;
    rebuild();
}

bool TabbedSectionCard::wide() const {
    const QWidget* w = window();
    return (w && w != this ? w->width() : width()) >= 600;
}

void TabbedSectionCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    if (wide() != inHeader_) rebuild();
}

bool TabbedSectionCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize && wide() != inHeader_) rebuild();
    return QWidget::eventFilter(watched, event);
}

void TabbedSectionCard::rebuild() {
    if (tabs_.isEmpty()) return;
    index_ = std::clamp(index_, 0, static_cast<int>(tabs_.size()) - 1);
    inHeader_ = wide();
    // The tabs' own widgets outlive the card that is rebuilt around them.
    for (const TabbedSectionTab& tab : tabs_) {
        if (tab.content) {
            tab.content->setParent(this);
            tab.content->hide();
        }
        if (tab.trailing) {
            tab.trailing->setParent(this);
            tab.trailing->hide();
        }
    }
    delete card_;
    const ColorScheme& scheme = AppTheme::current().scheme;
    switcherBox_ = new QWidget;
    switcherBox_->setObjectName(QStringLiteral("TabbedSectionSwitcher"));
    auto* segments = new QHBoxLayout(switcherBox_);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    group_ = new QButtonGroup(switcherBox_);
    group_->setExclusive(true);
    const QString border = AppColors::css(scheme.outline);
    for (int i = 0; i < tabs_.size(); ++i) {
        auto* segment = new QToolButton(switcherBox_);
        segment->setCheckable(true);
        segment->setChecked(i == index_);
        segment->setToolTip(tabs_[i].label);
        segment->setIcon(
            glyphIcon(tabs_[i].icon, 16, i == index_ ? scheme.onSecondaryContainer : scheme.onSurface));
        segment->setIconSize(QSize(16, 16));
        segment->setFixedSize(40, 32);
        const bool first = i == 0;
        const bool last = i == tabs_.size() - 1;
        segment->setStyleSheet(
            QStringLiteral(
                "QToolButton { border: 1px solid %1; %2 border-radius: 0; background: %3; padding: 0;"
                " margin: 0; min-height: 0; }")
                .arg(
                    border, first ? QString() : QStringLiteral("border-left: none;"),
                    i == index_ ? AppColors::css(scheme.secondaryContainer) : QStringLiteral("transparent")) +
            QStringLiteral("QToolButton { border-top-left-radius: %1px; border-bottom-left-radius: %1px;"
                           " border-top-right-radius: %2px; border-bottom-right-radius: %2px; }")
                .arg(first ? 15 : 0)
                .arg(last ? 15 : 0));
        group_->addButton(segment, i);
        segments->addWidget(segment);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // Rebuilding deletes the button that is still delivering this click.
        QMetaObject::invokeMethod(
            this, [this, id] { select(id); }, Qt::QueuedConnection);
    });

    const TabbedSectionTab& tab = tabs_[index_];
    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->setSpacing(8);
    if (inHeader_) trailingRow->addWidget(switcherBox_);
    if (tab.trailing) {
        trailingRow->addWidget(tab.trailing);
        tab.trailing->show();
    }
    QWidget* body = tab.content;
    if (!inHeader_) {
        body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* scroll = new QScrollArea(body);
        scroll->setWidget(switcherBox_);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedHeight(switcherBox_->sizeHint().height() + 2);
        scroll->setFrameShape(QFrame::NoFrame);
        column->addWidget(scroll);
        if (tab.content) column->addWidget(tab.content);
    }
    if (tab.content) tab.content->show();
    SectionCardOptions options;
    options.title = tab.label;
    options.icon = tab.icon;
    options.trailing = trailing;
    options.padding = 16;
    options.largeTitle = largeTitle_;
    card_ = new SectionCard(options, body, this);
    layout_->addWidget(card_);
    // Built after the card was shown: new children of a visible widget start hidden.
    card_->show();
}

}  // namespace hm
