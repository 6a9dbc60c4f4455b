#include "presentation/common/forms/contact_form_fields.h"

#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

AppFormField* contactFirstNameField(QString* target) {
    AppFormFieldOptions options;
    options.label = uiText(&AppLocalizations::firstName, "First Name");
    options.autofocus = true;
    options.textCapitalization = TextCapitalization::words;
    options.onChanged = [target](const QString& value) { *target = value; };
    options.validator = [](const QString& value) -> std::optional<QString> {
        if (value.trimmed().isEmpty()) return uiText(&AppLocalizations::requiredField, "Required field");
        return std::nullopt;
    };
    auto* field = new AppFormField(options);
    field->setText(*target);
    return field;
}

AppFormField* contactEmailField(QString* target) {
    AppFormFieldOptions options;
    options.label = QStringLiteral("Email");
    options.emailKeyboard = true;
    options.onChanged = [target](const QString& value) { *target = value; };
    options.validator = [](const QString& value) {
        return Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()), false)(value);
    };
    auto* field = new AppFormField(options);
    field->setText(*target);
    return field;
}

}  // namespace hm
