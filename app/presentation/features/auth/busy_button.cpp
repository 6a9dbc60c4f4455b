#include "presentation/features/auth/busy_button.h"

#include <QHBoxLayout>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/theme/app_theme.h"

namespace hm {

BusyButton::BusyButton(const QString& label, QWidget* parent, int height)
    : QPushButton(label, parent), label_(label) {
    setMinimumHeight(height);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    loader_ = new AppLoader(20, AppTheme::current().scheme.onPrimary);
    layout->addWidget(loader_, 0, Qt::AlignCenter);
    loader_->hide();
}

void BusyButton::setBusy(bool busy) {
    busy_ = busy;
    setEnabled(!busy);
    setText(busy ? QString() : label_);
    loader_->setVisible(busy);
}

}  // namespace hm
