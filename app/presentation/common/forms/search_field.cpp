#include "presentation/common/forms/search_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {

SearchField::SearchField(std::function<void(const QString&)> onChanged, const QString& hint,
                         const QString& initialValue, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    line_ = new QLineEdit(initialValue, this);
    line_->setObjectName(QStringLiteral("SearchFieldInput"));
    line_->setPlaceholderText(hint);
    line_->setStyleSheet(QStringLiteral("QLineEdit { border-radius: %1px; padding: 6px 12px; }")
                             .arg(qRound(scaledRadius(this, 12))));
    const QColor muted = hmColors(this)[u"muted"];
    line_->addAction(glyphIcon(Glyph::search, 20, muted), QLineEdit::LeadingPosition);
    clear_ = new QToolButton(line_);
    clear_->setObjectName(QStringLiteral("SearchFieldClear"));
    clear_->setIcon(glyphIcon(Glyph::close, 18, muted));
    clear_->setToolTip(uiTexts().clear());
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    auto* inner = new QHBoxLayout(line_);
    inner->setContentsMargins(0, 0, 8, 0);
    inner->addStretch(1);
    inner->addWidget(clear_);
    clear_->setVisible(!initialValue.isEmpty());
    connect(clear_, &QToolButton::clicked, this, &SearchField::clear);
    connect(line_, &QLineEdit::textChanged, this, &SearchField::onTextChanged);
    connect(line_, &QLineEdit::cursorPositionChanged, this, &SearchField::onTextChanged);
    layout->addWidget(line_);
}

void SearchField::onTextChanged() {
    clear_->setVisible(!line_->text().isEmpty());
    if (onChanged_) onChanged_(line_->text());
}

void SearchField::clear() {
    line_->blockSignals(true);
    line_->clear();
    line_->blockSignals(false);
    clear_->hide();
    if (onChanged_) onChanged_(QString());
}

}  // namespace hm
