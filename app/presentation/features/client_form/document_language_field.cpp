#include "presentation/features/client_form/document_language_field.h"

#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

bool DocumentLanguageField::known(const std::optional<QString>& tag) {
    if (!tag) return false;
    for (const Language& language : kLanguages)
        if (*tag == QLatin1String(language.tag)) return true;
    return false;
}

DocumentLanguageField::DocumentLanguageField(std::optional<QString> value, const QString& inheritLabel,
                                             std::function<void(std::optional<QString>)> onChanged,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DocumentLanguageField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    AppDropdownFieldOptions options;
    options.label = uiText(&AppLocalizations::documentLanguage, "Document language");
    options.helperText =
        uiText(&AppLocalizations::documentLanguageHelper,
               "Estimates, invoices, reminders and the client portal go out in this language");
    options.prefixIcon = Glyph::language;
    options.value = known(value) ? QVariant(*value) : QVariant();
    // The field shows what the caller stores: it keeps no choice of its own.
    options.onChanged = [this, onChanged = std::move(onChanged)](const QVariant& chosen) {
        dropdown_->setValue(chosen);
        if (onChanged) onChanged(chosen.isNull() ? std::nullopt : std::optional<QString>(chosen.toString()));
    };
    dropdown_ = new AppDropdownField(options);
    column->addWidget(dropdown_);
    fill(inheritLabel);
}

void DocumentLanguageField::setInheritLabel(const QString& label) {
    fill(label);
}

void DocumentLanguageField::fill(const QString& inheritLabel) {
    QList<DropdownItem> items;
    DropdownItem inherit;
    inherit.text = inheritLabel;
    inherit.muted = true;
    items.append(inherit);
    for (const Language& language : kLanguages) {
        DropdownItem item;
        item.value = QString::fromLatin1(language.tag);
        item.text = QString::fromUtf8(language.name);
        items.append(item);
    }
    dropdown_->setItems(items);
}

}  // namespace hm
