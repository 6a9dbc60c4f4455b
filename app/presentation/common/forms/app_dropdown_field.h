#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

#include "presentation/common/forms/dropdown_item.h"
#include "presentation/common/forms/field_frame.h"

namespace hm {

class DropdownOverlay;
class InputBox;

struct AppDropdownFieldOptions {
    QVariant value;  // matched against the items' values; null when nothing is chosen
    QList<DropdownItem> items;
    // Absent: the field is disabled.
    std::function<void(const QVariant&)> onChanged;
    QString label;
    QString helperText;
    QString hint;
    std::optional<char16_t> prefixIcon;
    std::function<std::optional<QString>(const QVariant&)> validator;
    bool isDense = false;
};

// The labelled single-choice field of all forms. It opens its own floating list under (or over) the box,
// with a search box from six items up. The field keeps no choice of its own: the caller stores the value
// it receives and sets it back with setValue.
class AppDropdownField : public FieldFrame {
    Q_OBJECT
public:
    explicit AppDropdownField(AppDropdownFieldOptions options, QWidget* parent = nullptr);
    ~AppDropdownField() override;

    void setValue(const QVariant& value);
    void setItems(QList<DropdownItem> items);
    QVariant value() const { return options_.value; }
    // The text of the chosen item, empty when the value matches no item.
    QString displayText() const;
    bool isOpen() const;
    DropdownOverlay* overlay() const;

    void showPopup();
    void closePopup();
    bool validate();

private:
    void refreshBox();

    AppDropdownFieldOptions options_;
    InputBox* box_;
    QPointer<DropdownOverlay> overlay_;
};

}  // namespace hm
