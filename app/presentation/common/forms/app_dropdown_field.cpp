#include "presentation/common/forms/app_dropdown_field.h"

#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/forms/dropdown_row.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

AppDropdownField::AppDropdownField(AppDropdownFieldOptions options, QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)), box_(new InputBox) {
    box_->setObjectName(QStringLiteral("InputBox"));
    setLabel(options_.label);
    setHelperText(options_.helperText);
    box_->setPrefixIcon(options_.prefixIcon);
    box_->setDense(options_.isDense);
    connect(box_, &InputBox::clicked, this, &AppDropdownField::showPopup);
    setBox(box_);
    refreshBox();
}

AppDropdownField::~AppDropdownField() {
    closePopup();
}

bool AppDropdownField::isOpen() const {
    return !overlay_.isNull();
}
DropdownOverlay* AppDropdownField::overlay() const {
    return overlay_.data();
}

void AppDropdownField::setValue(const QVariant& value) {
    options_.value = value;
    refreshBox();
}

void AppDropdownField::setItems(QList<DropdownItem> items) {
    options_.items = std::move(items);
    refreshBox();
}

QString AppDropdownField::displayText() const {
    for (const DropdownItem& item : options_.items)
        if (item.value == options_.value) return item.text;
    return {};
}

void AppDropdownField::refreshBox() {
    box_->setEnabled(bool(options_.onChanged));
    const DropdownItem* selected = nullptr;
    for (const DropdownItem& item : options_.items) {
        if (item.value == options_.value) {
            selected = &item;
            break;
        }
    }
    const QString placeholder = options_.hint.isEmpty() ? options_.label : options_.hint;
    if (selected) {
        DropdownItem shown = *selected;
        shown.secondLine.clear();
        box_->setContent(DropdownRow::itemView(shown, hmColors(this)[u"ink"], false, this));
    } else {
        box_->setContent(nullptr, placeholder);
    }
}

void AppDropdownField::showPopup() {
    // A second opening first closes the list that is open, so there is never a list nothing can close.
    closePopup();
    if (!options_.onChanged || !box_->isVisible() || box_->width() <= 0) return;
    overlay_ = new DropdownOverlay(
        box_, options_.items, options_.value,
        [this](const QVariant& value) {
            closePopup();
            if (options_.onChanged) options_.onChanged(value);
        },
        [this] { closePopup(); });
}

void AppDropdownField::closePopup() {
    if (!overlay_) return;
    overlay_->hide();
    overlay_->deleteLater();
    overlay_ = nullptr;
    if (box_->isVisible()) box_->setFocus();
}

bool AppDropdownField::validate() {
    const std::optional<QString> message =
        options_.validator ? options_.validator(options_.value) : std::nullopt;
    setErrorText(message.value_or(QString()));
    return !message;
}

}  // namespace hm
