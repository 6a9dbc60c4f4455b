#include "presentation/common/forms/input_formatter_binding.h"

#include <QLineEdit>

namespace hm {

InputFormatterBinding::InputFormatterBinding(QLineEdit* field,
                                             std::vector<std::shared_ptr<const InputFormatter>> formatters)
    : QObject(field), field_(field), formatters_(std::move(formatters)) {
    current_ = before_ = {field->text(), field->cursorPosition()};
    // The value before a user edit: textChanged may come before or after textEdited, so the value it
    // replaced is kept aside as well.
    connect(field, &QLineEdit::textChanged, this, [this] {
        // Read from the field: a late signal of an edit already filtered carries the unfiltered text.
        const QString text = field_->text();
        if (applying_ || text == current_.text) return;
        before_ = current_;
        current_ = {text, field_->cursorPosition()};
    });
    connect(field, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (!applying_) current_.cursor = now;
    });
    connect(field, &QLineEdit::textEdited, this, &InputFormatterBinding::onEdited);
}

InputFormatterBinding* InputFormatterBinding::attach(QLineEdit* field,
                                                     std::shared_ptr<const InputFormatter> formatter) {
    return new InputFormatterBinding(field, {std::move(formatter)});
}

void InputFormatterBinding::onEdited(const QString& text) {
    const EditValue old = current_.text == text ? before_ : current_;
    EditValue value{text, field_->cursorPosition()};
    for (const auto& formatter : formatters_) value = formatter->formatEditUpdate(old, value);
    applying_ = true;
    if (field_->text() != value.text) field_->setText(value.text);
    field_->setCursorPosition(value.cursor);
    applying_ = false;
    current_ = before_ = value;
    emit edited(value.text);
}

}  // namespace hm
