#include "presentation/features/auth/user_type_selector.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include "presentation/features/auth/user_type_card.h"

namespace hm {

UserTypeSelector::UserTypeSelector(UserType selected, std::function<void(UserType)> onChanged,
                                   QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)), selected_(selected) {
    // The cards keep their natural height; the room below them stays empty.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom);
    outer->addLayout(layout_);
    outer->addStretch(1);
    for (UserType type : {UserType::fabricator, UserType::professional, UserType::homeowner}) {
        auto* card = new UserTypeCard(
            type,
            [this](UserType tapped) {
                setSelected(tapped);
                if (onChanged_) onChanged_(tapped);
            },
            this);
        cards_.push_back(card);
        layout_->addWidget(card);
    }
    applyLayout(false);
}

void UserTypeSelector::setSelected(UserType type) {
    selected_ = type;
    applyLayout(wide_);
}

void UserTypeSelector::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= kWideFrom;
    if (wide != wide_) applyLayout(wide);
}

void UserTypeSelector::applyLayout(bool wide) {
    wide_ = wide;
    layout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout_->setSpacing(wide ? 16 : 12);
    for (int i = 0; i < layout_->count(); ++i) layout_->setStretch(i, wide ? 1 : 0);
    for (UserTypeCard* card : cards_) {
        card->setSelected(card->type() == selected_);
        card->setExpanded(wide || card->type() == selected_);
    }
}

}  // namespace hm
