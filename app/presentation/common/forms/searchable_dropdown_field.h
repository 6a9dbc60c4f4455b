#pragma once

#include <QPointer>
#include <functional>
#include <optional>

#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/search_entry.h"
#include "presentation/common/forms/searchable_sheet.h"

namespace hm {

class InputBox;

struct SearchableDropdownOptions {
    QString label;
    QString placeholder;
    QString helperText;
    std::optional<char16_t> prefixIcon;
    bool enabled = true;
    std::optional<QString> displayValue;  // a non-empty text means something is chosen
    bool allowClear = false;
    // Receives the chosen record, or an empty any when the choice is cleared.
    std::function<void(const std::any&)> onChanged;
    std::function<std::optional<QString>()> validator;
    // The sheet's title, loader, texts, grouping and create actions; the field fills in the rest.
    SearchableSheetOptions sheet;
};

// The field for choosing one record out of a list the backend searches. A click opens the search sheet;
// the caller owns the choice and updates the field with setDisplayValue after onChanged.
class SearchableDropdownField : public FieldFrame {
    Q_OBJECT
public:
    explicit SearchableDropdownField(SearchableDropdownOptions options, QWidget* parent = nullptr);
    ~SearchableDropdownField() override;

    void setDisplayValue(const std::optional<QString>& displayValue);
    void setEnabledField(bool enabled);
    void setPrefixIcon(std::optional<char16_t> glyph);
    SearchableDropdownOptions& options() { return options_; }
    std::optional<QString> displayValue() const { return options_.displayValue; }
    InputBox* inputBox() const { return box_; }
    SearchableSheet* sheet() const;

    void openSheet();
    void closeSheet();
    bool validate();

private:
    void refreshBox();
    void choose(const std::any& value);

    SearchableDropdownOptions options_;
    InputBox* box_;
    QPointer<SearchableSheet> sheet_;
};

}  // namespace hm
