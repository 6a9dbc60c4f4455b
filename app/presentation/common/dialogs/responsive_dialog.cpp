#include "presentation/common/dialogs/responsive_dialog.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hm {

std::optional<int> ResponsiveDialog::widthFor(int windowWidth, const ResponsiveDialogWidths& widths) {
    if (windowWidth >= 1200) return widths.wide;
    if (windowWidth >= 900) return widths.large;
    if (windowWidth >= 600) return widths.medium;
    return std::nullopt;
}

ResponsiveDialog::ResponsiveDialog(QWidget* title, ContentBuilder content, QList<QWidget*> actions,
                                   QWidget* parent, ResponsiveDialogWidths widths, double maxHeightFactor,
                                   bool scrollable)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ResponsiveDialog"));
    const QSize window = parent ? parent->window()->size() : QSize(1024, 768);
    if (const auto width = widthFor(window.width(), widths)) setFixedWidth(*width);
    setMaximumHeight(static_cast<int>(maxHeightFactor * window.height()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    if (title) column->addWidget(title);
    QWidget* body = content ? content(this) : nullptr;
    if (body && scrollable) {
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("ResponsiveDialogScroll"));
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidget(body);
        column->addWidget(scroll_, 1);
    } else if (body) {
        column->addWidget(body, 1);
    }
    if (!actions.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (QWidget* action : actions) row->addWidget(action);
        column->addLayout(row);
    }
}

}  // namespace hm
