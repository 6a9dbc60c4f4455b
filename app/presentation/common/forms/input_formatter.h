#pragma once

#include <QString>

namespace hm {

// A field's text and caret, before or after one edit.
struct EditValue {
    QString text;
    int cursor = 0;

    static EditValue atEnd(const QString& text) { return {text, static_cast<int>(text.size())}; }
    friend bool operator==(const EditValue&, const EditValue&) = default;
};

// An edit filter run on every keystroke of a text field: it sees the value before and after the user's
// edit and returns the value the field shows (the old one to refuse the keystroke).
class InputFormatter {
public:
    virtual ~InputFormatter() = default;
    virtual EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const = 0;
};

}  // namespace hm
