#include "presentation/features/clients/client_source_field.h"

#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

constexpr char16_t kSourceIcon = 0xf1c4;  // source

QVariant toVariant(std::optional<ClientSource> value) {
    return value ? QVariant(apiValue(*value)) : QVariant();
}

}  // namespace

ClientSourceField::ClientSourceField(std::optional<ClientSource> value,
                                     std::function<void(ClientSource)> onChanged, QWidget* parent)
    : QWidget(parent) {
    const AppLocalizations& texts = uiTexts();
    AppDropdownFieldOptions options;
    options.value = toVariant(value);
    for (ClientSource source : allClientSources()) {
        DropdownItem item;
        item.value = apiValue(source);
        item.text = getLocalizedSourceLabel(texts, source);
        options.items.append(item);
    }
    options.label = texts.clientSource();
    options.helperText = texts.clientSourceHelper();
    options.prefixIcon = kSourceIcon;
    options.onChanged = [this, onChanged = std::move(onChanged)](const QVariant& chosen) {
        const std::optional<ClientSource> source = clientSourceFromApi(chosen.toString());
        if (!source) return;
        dropdown_->setValue(chosen);
        if (onChanged) onChanged(*source);
    };
    dropdown_ = new AppDropdownField(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dropdown_);
}

void ClientSourceField::setValue(std::optional<ClientSource> value) {
    dropdown_->setValue(toVariant(value));
}

std::optional<ClientSource> ClientSourceField::value() const {
    const QVariant current = dropdown_->value();
    if (current.isNull()) return std::nullopt;
    return clientSourceFromApi(current.toString());
}

}  // namespace hm
