#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "presentation/common/selectors/address_form_section.h"

namespace hm {
namespace {

class AddressFormSectionTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
};

TEST_F(AddressFormSectionTest, ManualInputsOpenWhenAnAddressIsAlreadyThere) {
    EXPECT_FALSE(AddressFormSection({}, {}, {}).manualFieldsShown());
    EXPECT_FALSE(AddressFormSection({.postalCode = QStringLiteral("02110")}, {}, {}).manualFieldsShown());
    EXPECT_TRUE(AddressFormSection({.city = QStringLiteral("Austin")}, {}, {}).manualFieldsShown());
}

TEST_F(AddressFormSectionTest, APickFillsOnlyThePartsItHas) {
    QList<std::pair<double, double>> coordinates;
    AddressFormSection section({QStringLiteral("1 Old Rd"), QStringLiteral("Austin"), QStringLiteral("TX"),
                                QStringLiteral("78701"), QStringLiteral("United States")},
                               [&](double lat, double lng) {
                                   coordinates.append({lat, lng});
                               },
                               {});
    AddressDetails noCoordinates;
    noCoordinates.street = QStringLiteral("500 Congress Ave");
    noCoordinates.formattedAddress = QStringLiteral("500 Congress Ave, Austin, TX 78702, USA");
    noCoordinates.latitude = 30.26;
    section.onAddressSelected(noCoordinates);
    const AddressFormValues values = section.values();
    EXPECT_EQ(values.street, QStringLiteral("500 Congress Ave"));
    EXPECT_EQ(values.city, QStringLiteral("Austin"));       // kept: the pick had no city
    EXPECT_EQ(values.postalCode, QStringLiteral("78702"));  // read from the formatted address
    EXPECT_TRUE(coordinates.isEmpty());                     // only one of the two coordinates
    EXPECT_TRUE(section.manualFieldsShown());

    AddressDetails full = noCoordinates;
    full.longitude = -97.74;
    section.onAddressSelected(full);
    ASSERT_EQ(coordinates.size(), 1);
    EXPECT_DOUBLE_EQ(coordinates.first().second, -97.74);
}

}  // namespace
}  // namespace hm
