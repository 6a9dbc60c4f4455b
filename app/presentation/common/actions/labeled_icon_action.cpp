#include "presentation/common/actions/labeled_icon_action.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

LabeledIconAction::LabeledIconAction(char16_t icon, const QString& label, std::function<void()> onPressed,
                                     QWidget* parent)
    : QWidget(parent), icon_(icon), label_(label), onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("LabeledIconAction"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild(labelShownAt(parent ? parent->window()->width() : 0));
}

void LabeledIconAction::rebuild(bool withLabel) {
    if (built_ && withLabel == showsLabel_) return;
    built_ = true;
    showsLabel_ = withLabel;
    delete button_;
    const QColor ink = AppTheme::current().scheme.onSurface;
    if (withLabel) {
        auto* button = new QPushButton(glyphIcon(icon_, 16, ink), label_, this);
        button->setProperty("hmVariant", QStringLiteral("text"));
        button->setIconSize(QSize(16, 16));
        button->setStyleSheet(QStringLiteral("padding: 6px 10px;"));
        button_ = button;
    } else {
        auto* button = new QToolButton(this);
        button->setIcon(glyphIcon(icon_, 20, ink));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(label_);
        button_ = button;
    }
    button_->setObjectName(QStringLiteral("LabeledIconActionButton"));
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (onPressed_) onPressed_();
    });
    layout()->addWidget(button_);
    button_->show();
}

void LabeledIconAction::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != watched_) {
        if (watched_) watched_->removeEventFilter(this);
        watched_ = window();
        watched_->installEventFilter(this);
    }
    rebuild(labelShownAt(window()->width()));
}

bool LabeledIconAction::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Resize) rebuild(labelShownAt(watched_->width()));
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
