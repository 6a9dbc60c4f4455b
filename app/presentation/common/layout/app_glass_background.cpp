#include "presentation/common/layout/app_glass_background.h"

#include <QPainter>
#include <QVBoxLayout>

#include "presentation/theme/app_theme.h"

namespace hm {

AppGlassBackground::AppGlassBackground(QWidget* child, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AppGlassBackground"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

void AppGlassBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::current().scaffoldBackground);
}

}  // namespace hm
