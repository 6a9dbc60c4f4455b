#pragma once

#include <QPointer>
#include <functional>
#include <optional>

#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/search_entry.h"

namespace hm {

class InputBox;
class SearchableSheet;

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
    QString sheetTitle;
    SearchLoader loadItems;
    std::function<bool(const std::any&)> isSelected;
    QString searchHint;
    QString emptyMessage;
    std::optional<QString> errorMessage;
    std::optional<QString> clearLabel;
    bool grouped = false;  // entries carry group names
    bool sortGroups = false;
    std::function<void()> onCreate;
    std::function<void(const QString&)> onCreateWithQuery;
    std::optional<QString> createLabel;
    std::optional<char16_t> createIcon;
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
