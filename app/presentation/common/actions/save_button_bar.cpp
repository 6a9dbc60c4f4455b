#include "presentation/common/actions/save_button_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

int SaveButtonBar::buttonWidth(int available, int maxWidth) {
    return std::max(0, std::min(maxWidth, available));
}

SaveButtonBar::SaveButtonBar(SaveButtonBarOptions o, QWidget* parent)
    : QWidget(parent), maxWidth_(o.maxWidth) {
    setObjectName(QStringLiteral("SaveButtonBar"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString label = o.label.isEmpty() ? uiText(&AppLocalizations::save, "Save") : o.label;
    button_ = new QPushButton(label, this);
    button_->setObjectName(QStringLiteral("SaveButton"));
    button_->setMinimumHeight(44);
    button_->setIconSize(QSize(18, 18));
    if (o.saving) {
        // The loader takes the icon's place; an empty icon of the same size keeps the label where it was.
        QPixmap blank(18, 18);
        blank.fill(Qt::transparent);
        button_->setIcon(QIcon(blank));
        loader_ = new AppLoader(18, scheme.onPrimary, {}, button_);
        loader_->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        button_->setIcon(glyphIcon(o.icon ? o.icon : Glyph::save, 18, scheme.onPrimary));
    }
    button_->setEnabled(!o.saving && static_cast<bool>(o.onSave));
    if (o.onSave) connect(button_, &QPushButton::clicked, this, o.onSave);
    setFixedHeight(44 + 32);
}

void SaveButtonBar::setKeyboardInset(int pixels) {
    keyboardInset_ = std::max(0, pixels);
    setFixedHeight(44 + 32 + keyboardInset_);
    place();
}

void SaveButtonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void SaveButtonBar::place() {
    const int w = buttonWidth(width() - 32, maxWidth_);
    button_->setGeometry((width() - w) / 2, 16, w, 44);
    if (loader_) {
        const int textWidth = button_->fontMetrics().horizontalAdvance(button_->text());
        loader_->move((w - textWidth) / 2 - 18 - 4, (44 - loader_->height()) / 2);
    }
}

}  // namespace hm
