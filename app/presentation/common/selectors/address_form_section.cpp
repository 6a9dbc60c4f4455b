#include "presentation/common/selectors/address_form_section.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {
constexpr char16_t kExpandMore = 0xe5cf;  // expand_more

AppFormField* input(const QString& label, TextCapitalization capitalization, const QString& text,
                    std::optional<char16_t> icon = std::nullopt) {
    AppFormFieldOptions options;
    options.label = label;
    options.textCapitalization = capitalization;
    options.prefixIcon = icon;
    auto* field = new AppFormField(options);
    field->setText(text);
    return field;
}
}  // namespace

AddressFormSection::AddressFormSection(AddressFormValues initial,
                                       std::function<void(double, double)> onCoordinates,
                                       AddressLookup lookup, QWidget* parent)
    : QWidget(parent), onCoordinates_(std::move(onCoordinates)) {
    const AppLocalizations& texts = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AddressAutocompleteOptions searchOptions;
    searchOptions.label = texts.searchAddress();
    searchOptions.hint = QStringLiteral("Start typing the address...");
    searchOptions.onAddressSelected = [this](const AddressDetails& details) { onAddressSelected(details); };
    search_ = new AddressAutocompleteField(searchOptions, std::move(lookup), this);
    column->addWidget(search_);
    column->addSpacing(8);
    toggle_ = new QPushButton(this);
    toggle_->setFlat(true);
    toggle_->setCursor(Qt::PointingHandCursor);
    connect(toggle_, &QPushButton::clicked, this, [this] { setManualFieldsShown(!showManual_); });
    column->addWidget(toggle_, 0, Qt::AlignLeft);

    manual_ = new QWidget(this);
    auto* grid = new QGridLayout(manual_);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    street_ = input(texts.streetAddress(), TextCapitalization::words, initial.street, Glyph::home);
    city_ = input(texts.city() + QStringLiteral(" *"), TextCapitalization::words, initial.city);
    state_ = input(texts.state() + QStringLiteral(" *"), TextCapitalization::characters, initial.state);
    postalCode_ = input(texts.zipCode(), TextCapitalization::none, initial.postalCode);
    country_ = input(texts.country(), TextCapitalization::words, initial.country);
    // Three columns: the city and the country take two parts of a row, the state and the postal code one.
    grid->addWidget(street_, 0, 0, 1, 3);
    grid->addWidget(city_, 1, 0, 1, 2);
    grid->addWidget(state_, 1, 2);
    grid->addWidget(postalCode_, 2, 0);
    grid->addWidget(country_, 2, 1, 1, 2);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    column->addWidget(manual_);
    setManualFieldsShown(!initial.street.isEmpty() || !initial.city.isEmpty() || !initial.state.isEmpty());
}

AddressFormValues AddressFormSection::values() const {
    return {street_->text(), city_->text(), state_->text(), postalCode_->text(), country_->text()};
}

void AddressFormSection::setManualFieldsShown(bool shown) {
    showManual_ = shown;
    manual_->setVisible(shown);
    const AppLocalizations& texts = uiTexts();
    toggle_->setText(shown ? texts.hideManualEntry() : texts.enterAddressManually());
    toggle_->setIcon(glyphIcon(shown ? Glyph::expandLess : kExpandMore, 20, hmColors(this)[u"primary"]));
}

void AddressFormSection::onAddressSelected(const AddressDetails& details) {
    if (details.street) street_->setText(*details.street);
    if (details.city) city_->setText(*details.city);
    if (details.state) state_->setText(*details.state);
    if (details.country) country_->setText(*details.country);
    if (const auto postal = details.resolvedPostalCode(); postal && !postal->isEmpty())
        postalCode_->setText(*postal);
    if (details.latitude && details.longitude && onCoordinates_)
        onCoordinates_(*details.latitude, *details.longitude);
    setManualFieldsShown(true);
}

}  // namespace hm
