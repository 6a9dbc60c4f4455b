#include "presentation/common/forms/input_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

InputBox::InputBox(QWidget* parent)
    : QFrame(parent), row_(new QHBoxLayout(this)), trailingGlyph_(Glyph::arrowDropDown) {
    setObjectName(QStringLiteral("InputBox"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    row_->setSpacing(8);
    prefix_ = new QLabel(this);
    prefix_->hide();
    row_->addWidget(prefix_);
    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("InputBoxPlaceholder"));
    placeholder_->setTextFormat(Qt::PlainText);
    row_->addWidget(placeholder_, 1);
    clear_ = new QToolButton(this);
    clear_->setObjectName(QStringLiteral("InputBoxClear"));
    clear_->setAutoRaise(true);
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    clear_->hide();
    connect(clear_, &QToolButton::clicked, this, &InputBox::cleared);
    row_->addWidget(clear_);
    trailing_ = new QLabel(this);
    row_->addWidget(trailing_);
    restyle();
}

void InputBox::setPrefixIcon(std::optional<char16_t> glyph) {
    prefixGlyph_ = glyph;
    restyle();
}

void InputBox::setContent(QWidget* view, const QString& placeholder) {
    if (content_) content_->deleteLater();
    content_ = view;
    placeholder_->setText(placeholder);
    if (view) {
        view->setParent(this);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        row_->insertWidget(row_->indexOf(placeholder_), view, 1);
        view->show();
    }
    placeholder_->setVisible(!view);
}

QString InputBox::placeholderText() const {
    // Whether the box shows its placeholder does not depend on the window being on screen yet.
    return placeholder_->isHidden() ? QString() : placeholder_->text();
}

void InputBox::setTrailingGlyph(char16_t glyph) {
    trailingGlyph_ = glyph;
    restyle();
}

void InputBox::setClearable(bool clearable) {
    clear_->setVisible(clearable);
    trailing_->setVisible(!clearable);
}

void InputBox::setDense(bool dense) {
    dense_ = dense;
    restyle();
}

void InputBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Down) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void InputBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) restyle();
    QFrame::changeEvent(event);
}

void InputBox::restyle() {
    const HmColors& colors = hmColors(this);
    const QColor muted = colors[u"muted"];
    const bool enabled = isEnabled();
    setStyleSheet(
        QStringLiteral("#InputBox { background: %1; border: 2px solid %2; border-radius: %3px; }"
                       "#InputBox:focus { border: 3px solid %4; }"
                       "#InputBox[hmError=\"true\"] { border-color: %5; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(enabled ? muted : colors[u"line"]))
            .arg(qRound(scaledRadius(this, 4)))
            .arg(AppColors::css(colors[u"ink"]), AppColors::css(colors[u"danger"])));
    row_->setContentsMargins(12, dense_ ? 4 : 9, 10, dense_ ? 4 : 9);
    styleLabel(placeholder_, TextRole::bodyLarge, muted);
    if (prefixGlyph_) prefix_->setPixmap(glyphPixmap(*prefixGlyph_, 20, muted));
    prefix_->setVisible(prefixGlyph_.has_value());
    trailing_->setPixmap(glyphPixmap(trailingGlyph_, 24, enabled ? muted : colors[u"line"]));
    clear_->setIcon(glyphIcon(Glyph::close, 20, muted));
}

}  // namespace hm
