#include "presentation/common/forms/searchable_dropdown_field.h"

#include <QLabel>

#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SearchableDropdownField::SearchableDropdownField(SearchableDropdownOptions options, QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)), box_(new InputBox) {
    setLabel(options_.label);
    setHelperText(options_.helperText);
    box_->setPrefixIcon(options_.prefixIcon);
    connect(box_, &InputBox::clicked, this, &SearchableDropdownField::openSheet);
    connect(box_, &InputBox::cleared, this, [this] {
        if (options_.onChanged) options_.onChanged(std::any());
    });
    setBox(box_);
    refreshBox();
}

SearchableDropdownField::~SearchableDropdownField() {
    closeSheet();
}

SearchableSheet* SearchableDropdownField::sheet() const {
    return sheet_.data();
}

void SearchableDropdownField::setDisplayValue(const std::optional<QString>& displayValue) {
    options_.displayValue = displayValue;
    refreshBox();
}

void SearchableDropdownField::setEnabledField(bool enabled) {
    options_.enabled = enabled;
    refreshBox();
}

void SearchableDropdownField::setPrefixIcon(std::optional<char16_t> glyph) {
    options_.prefixIcon = glyph;
    box_->setPrefixIcon(glyph);
}

void SearchableDropdownField::refreshBox() {
    box_->setEnabled(options_.enabled);
    const bool chosen = options_.displayValue && !options_.displayValue->isEmpty();
    if (chosen) {
        auto* text = new QLabel(*options_.displayValue);
        text->setObjectName(QStringLiteral("SearchableValue"));
        text->setTextFormat(Qt::PlainText);
        styleLabel(text, TextRole::bodyLarge, hmColors(this)[u"ink"]);
        text->setMinimumWidth(0);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        box_->setContent(text);
    } else {
        box_->setContent(nullptr, options_.placeholder);
    }
    box_->setClearable(chosen && options_.allowClear && options_.enabled);
}

void SearchableDropdownField::openSheet() {
    if (!options_.enabled || sheet_) return;
    SearchableSheetOptions o = options_.sheet;
    o.allowClear = options_.allowClear;
    o.hasChoice = options_.displayValue.has_value();
    o.onSelected = [this](const std::any& value) { choose(value); };
    sheet_ = new SearchableSheet(std::move(o), window());
    sheet_->open();
}

void SearchableDropdownField::closeSheet() {
    if (!sheet_) return;
    sheet_->close();
    sheet_->deleteLater();
    sheet_ = nullptr;
}

void SearchableDropdownField::choose(const std::any& value) {
    closeSheet();
    if (options_.onChanged) options_.onChanged(value);
}

bool SearchableDropdownField::validate() {
    const std::optional<QString> message = options_.validator ? options_.validator() : std::nullopt;
    setErrorText(message.value_or(QString()));
    return !message;
}

}  // namespace hm
