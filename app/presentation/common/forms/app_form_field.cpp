#include "presentation/common/forms/app_form_field.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

AppFormField::AppFormField(AppFormFieldOptions options, QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)) {
    setLabel(options_.label);
    setHelperText(options_.helperText);
    const QColor muted = hmColors(this)[u"muted"];
    if (effectiveMaxLines() > 1) {
        multi_ = new QPlainTextEdit;
        multi_->setPlaceholderText(options_.hint);
        const int lines = options_.minLines.value_or(effectiveMaxLines());
        const int lineHeight = multi_->fontMetrics().lineSpacing();
        multi_->setFixedHeight(lineHeight * std::max(lines, 1) + 24);
        multi_->setEnabled(options_.enabled);
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            if (options_.onChanged) options_.onChanged(multi_->toPlainText());
        });
        setBox(multi_);
        if (options_.autofocus) QTimer::singleShot(0, multi_, [e = multi_] { e->setFocus(); });
        return;
    }
    line_ = new QLineEdit;
    line_->setPlaceholderText(options_.hint);
    line_->setEnabled(options_.enabled);
    if (options_.obscureText) line_->setEchoMode(QLineEdit::Password);
    if (options_.emailKeyboard) line_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    if (options_.prefixIcon && options_.prefixText.isEmpty())
        line_->addAction(glyphIcon(*options_.prefixIcon, 20, muted), QLineEdit::LeadingPosition);
    if (!options_.prefixText.isEmpty()) {
        // Drawn inside the box, after the leading icon, and kept out of the text itself.
        auto* prefix = new QLabel(options_.prefixText, line_);
        prefix->setObjectName(QStringLiteral("FieldPrefixText"));
        prefix->setTextFormat(Qt::PlainText);
        auto* inside = new QHBoxLayout(line_);
        inside->setContentsMargins(10, 0, 0, 0);
        inside->setSpacing(8);
        int lead = 10;
        if (options_.prefixIcon) {
            auto* icon = new QLabel(line_);
            icon->setPixmap(glyphPixmap(*options_.prefixIcon, 20, muted));
            inside->addWidget(icon);
            lead += 20 + inside->spacing();
        }
        inside->addWidget(prefix);
        inside->addStretch(1);
        line_->setTextMargins(lead + prefix->sizeHint().width(), 0, 0, 0);
    }
    if (!options_.inputFormatters.empty()) {
        auto* binding = new InputFormatterBinding(line_, options_.inputFormatters);
        connect(binding, &InputFormatterBinding::edited, this, [this](const QString& text) {
            if (options_.onChanged) options_.onChanged(text);
        });
    } else {
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (options_.onChanged) options_.onChanged(text);
        });
    }
    connect(line_, &QLineEdit::returnPressed, this, &AppFormField::onSubmitted);
    if (options_.suffix) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addWidget(line_, 1);
        layout->addWidget(options_.suffix);
        setBox(row);
    } else {
        setBox(line_);
    }
    if (options_.autofocus) QTimer::singleShot(0, line_, [e = line_] { e->setFocus(); });
}

AppFormField* AppFormField::email(FieldValidator validator, QWidget* parent, QString helperText,
                                  std::function<void(const QString&)> onChanged, TextInputAction action) {
    AppFormFieldOptions o;
    o.label = QStringLiteral("Email");  // the same word in every language
    o.helperText = std::move(helperText);
    o.prefixIcon = Glyph::emailOutline;
    o.emailKeyboard = true;
    o.textInputAction = action == TextInputAction::unspecified ? TextInputAction::next : action;
    o.validator = std::move(validator);
    o.onChanged = std::move(onChanged);
    o.autofillHints = {QStringLiteral("email"), QStringLiteral("username")};
    return new AppFormField(std::move(o), parent);
}

AppFormField* AppFormField::name(const QString& label, std::function<QString()> requiredMessage,
                                 QWidget* parent, QString helperText, std::optional<char16_t> prefixIcon,
                                 std::function<void(const QString&)> onChanged) {
    AppFormFieldOptions o;
    o.label = label;
    o.helperText = std::move(helperText);
    o.prefixIcon = prefixIcon;
    o.textCapitalization = TextCapitalization::words;
    o.textInputAction = TextInputAction::next;
    o.autofillHints = {QStringLiteral("name")};
    o.onChanged = std::move(onChanged);
    o.validator = [requiredMessage =
                       std::move(requiredMessage)](const QString& text) -> std::optional<QString> {
        if (!text.trimmed().isEmpty()) return std::nullopt;
        return requiredMessage();
    };
    return new AppFormField(std::move(o), parent);
}

AppFormField* AppFormField::multiline(const QString& label, QWidget* parent, QString helperText,
                                      std::optional<int> minLines, std::optional<char16_t> prefixIcon) {
    AppFormFieldOptions o;
    o.label = label;
    o.helperText = std::move(helperText);
    o.textCapitalization = TextCapitalization::sentences;
    o.maxLines = 4;
    o.minLines = minLines;
    o.prefixIcon = prefixIcon;
    o.alignLabelWithHint = true;
    return new AppFormField(std::move(o), parent);
}

QString AppFormField::text() const {
    return line_ ? line_->text() : multi_->toPlainText();
}

void AppFormField::setText(const QString& text) {
    if (line_) {
        line_->setText(text);
    } else {
        multi_->setPlainText(text);
    }
}

bool AppFormField::validate() {
    const std::optional<QString> message = options_.validator ? options_.validator(text()) : std::nullopt;
    setErrorText(message.value_or(QString()));
    return !message;
}

void AppFormField::onSubmitted() {
    if (options_.onFieldSubmitted) options_.onFieldSubmitted(line_->text());
    if (options_.textInputAction == TextInputAction::next) {
        // Moves on to the next input of the form, as the keyboard's next key does.
        QWidget* next = line_->nextInFocusChain();
        while (next && next != line_ &&
               !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisible()))
            next = next->nextInFocusChain();
        if (next) next->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace hm
