#pragma once

#include <QTime>
#include <functional>
#include <optional>

#include "presentation/common/forms/field_frame.h"

namespace hm {

class InputBox;

// Asks the user for a time starting at `initial`; none when dismissed. The default opens a small dialog
// with a time editor; forms under test put their own answer in.
using TimePrompt = std::function<std::optional<QTime>(QWidget* parent, QTime initial, bool use24Hour)>;

struct TimePickerFieldOptions {
    QString label;
    std::optional<QString> value;  // stored "HH:mm"
    std::function<void(const std::optional<QString>&)> onChanged;
    bool clearable = false;
    QString caption;
    bool use12Hour = false;  // the user's clock style is "12h"
    TimePrompt prompt;       // none: the standard time dialog
};

// A stored "HH:mm" time shown in the user's clock style; a tap opens the time dialog, and the chosen time
// goes back to the caller as "HH:mm".
class TimePickerField : public FieldFrame {
    Q_OBJECT
public:
    explicit TimePickerField(TimePickerFieldOptions options, QWidget* parent = nullptr);

    InputBox* inputBox() const { return box_; }
    QString displayText() const;
    void pick();

    // "H:M" with exactly two parts, each read as a number (0 when it is not one); anything else is no time.
    static std::optional<QTime> parse(const QString& text);
    static QString displayFormat(const std::optional<QString>& value, bool use12Hour);
    static QString storageFormat(QTime time);
    static std::optional<QTime> promptWithDialog(QWidget* parent, QTime initial, bool use24Hour);

private:
    TimePickerFieldOptions options_;
    InputBox* box_;
};

}  // namespace hm
