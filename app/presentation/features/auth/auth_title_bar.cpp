#include "presentation/features/auth/auth_title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

AuthTitleBar::AuthTitleBar(const QString& title, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("AuthTitleBar"));
    setFixedHeight(56);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(8, 0, 16, 0);
    row_->setSpacing(8);
    if (onBack) {
        back_ = new QToolButton(this);
        back_->setObjectName(QStringLiteral("BackButton"));
        back_->setIcon(glyphIcon(Glyph::arrowBack, 24, AppTheme::current().scheme.onSurface));
        back_->setIconSize(QSize(24, 24));
        back_->setAutoRaise(true);
        back_->setCursor(Qt::PointingHandCursor);
        connect(back_, &QToolButton::clicked, this, [onBack] { onBack(); });
        row_->addWidget(back_);
    } else {
        row_->addSpacing(8);
    }
    auto* label = new QLabel(title, this);
    styleLabel(label, TextRole::titleLarge);
    row_->addWidget(label, 1);
}

void AuthTitleBar::addAction(QWidget* action) {
    row_->addWidget(action);
}

}  // namespace hm
