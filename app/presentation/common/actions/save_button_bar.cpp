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
    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("SaveButton"));
    button_->setMinimumHeight(44);
    auto* face = new QHBoxLayout(button_);
    face->setContentsMargins(16, 0, 16, 0);
    face->setSpacing(8);
    face->addStretch(1);
    if (o.saving) {
        face->addWidget(new AppLoader(18, scheme.onPrimary, {}, button_));
    } else {
        auto* icon = new QLabel(button_);
        icon->setPixmap(glyphPixmap(o.icon ? o.icon : Glyph::save, 18, scheme.onPrimary));
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        face->addWidget(icon);
    }
    auto* text = new QLabel(label, button_);
    text->setObjectName(QStringLiteral("SaveButtonLabel"));
    styleLabel(text, TextRole::labelLarge, scheme.onPrimary, 600);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->addWidget(text);
    face->addStretch(1);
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
}

}  // namespace hm
