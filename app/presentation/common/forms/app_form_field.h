#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_formatter.h"

class QLineEdit;
class QPlainTextEdit;

namespace hm {

// What the keyboard's enter key does in a one-line field.
enum class TextInputAction { unspecified, next, done, search };
enum class TextCapitalization { none, words, sentences, characters };

using FieldValidator = std::function<std::optional<QString>(const QString&)>;

struct AppFormFieldOptions {
    QString label;
    QString hint;
    QString helperText;
    std::optional<char16_t> prefixIcon;
    QWidget* suffix = nullptr;  // taken over by the field
    QString prefixText;         // fixed text before the entry, e.g. a currency symbol and a space
    TextCapitalization textCapitalization = TextCapitalization::none;
    TextInputAction textInputAction = TextInputAction::unspecified;
    bool emailKeyboard = false;
    bool obscureText = false;
    int maxLines = 1;
    std::optional<int> minLines;
    bool autofocus = false;
    bool enabled = true;
    bool alignLabelWithHint = false;
    QStringList autofillHints;
    std::function<void(const QString&)> onChanged;
    std::function<void(const QString&)> onFieldSubmitted;
    FieldValidator validator;
    std::vector<std::shared_ptr<const InputFormatter>> inputFormatters;
};

// The labelled text input of every form: outlined box, label, helper line, optional leading icon. It
// validates only when the form asks (validate()), never while the user types.
class AppFormField : public FieldFrame {
    Q_OBJECT
public:
    explicit AppFormField(AppFormFieldOptions options, QWidget* parent = nullptr);

    static AppFormField* email(FieldValidator validator, QWidget* parent = nullptr, QString helperText = {},
                               std::function<void(const QString&)> onChanged = {},
                               TextInputAction action = TextInputAction::unspecified);
    // A name that is empty after trimming shows requiredMessage(); the text itself is never trimmed.
    static AppFormField* name(const QString& label, std::function<QString()> requiredMessage,
                              QWidget* parent = nullptr, QString helperText = {},
                              std::optional<char16_t> prefixIcon = std::nullopt,
                              std::function<void(const QString&)> onChanged = {});
    static AppFormField* multiline(const QString& label, QWidget* parent = nullptr, QString helperText = {},
                                   std::optional<int> minLines = std::nullopt,
                                   std::optional<char16_t> prefixIcon = std::nullopt);

    QString text() const;
    void setText(const QString& text);
    // Runs the validator and shows its message under the box; true when valid.
    bool validate();

    const AppFormFieldOptions& options() const { return options_; }
    int effectiveMaxLines() const { return options_.obscureText ? 1 : options_.maxLines; }
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return multi_; }

private:
    void onSubmitted();

    AppFormFieldOptions options_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
};

}  // namespace hm
