#include "presentation/common/forms/password_form_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

PasswordFormField::PasswordFormField(const QString& label, FieldValidator validator,
                                     std::function<void(const QString&)> onFieldSubmitted, QWidget* parent)
    : FieldFrame(parent), validator_(std::move(validator)), onFieldSubmitted_(std::move(onFieldSubmitted)) {
    setLabel(label);
    line_ = new QLineEdit;
    line_->setObjectName(QStringLiteral("PasswordInput"));
    line_->addAction(glyphIcon(Glyph::lockOutline, 20, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    toggle_ = new QToolButton(line_);
    toggle_->setObjectName(QStringLiteral("PasswordToggle"));
    toggle_->setCursor(Qt::PointingHandCursor);
    toggle_->setAutoRaise(true);
    toggle_->setFocusPolicy(Qt::NoFocus);
    toggle_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    auto* inner = new QHBoxLayout(line_);
    inner->setContentsMargins(0, 0, 6, 0);
    inner->addStretch(1);
    inner->addWidget(toggle_);
    line_->setTextMargins(0, 0, 28, 0);
    connect(toggle_, &QToolButton::clicked, this, &PasswordFormField::toggleObscured);
    connect(line_, &QLineEdit::returnPressed, this, [this] {
        if (onFieldSubmitted_) onFieldSubmitted_(line_->text());
    });
    setBox(line_);
    refreshToggle();
}

QString PasswordFormField::text() const {
    return line_->text();
}
void PasswordFormField::setText(const QString& text) {
    line_->setText(text);
}

void PasswordFormField::toggleObscured() {
    obscured_ = !obscured_;
    refreshToggle();
}

bool PasswordFormField::validate() {
    const std::optional<QString> message = validator_ ? validator_(line_->text()) : std::nullopt;
    setErrorText(message.value_or(QString()));
    return !message;
}

void PasswordFormField::refreshToggle() {
    line_->setEchoMode(obscured_ ? QLineEdit::Password : QLineEdit::Normal);
    toggle_->setIcon(
        glyphIcon(obscured_ ? Glyph::visibility : Glyph::visibilityOff, 20, hmColors(this)[u"muted"]));
    toggle_->setProperty("obscured", obscured_);
}

}  // namespace hm
