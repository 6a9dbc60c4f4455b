#include "presentation/features/project_form/project_form_values.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/scheduling/geocoding_records.h"

namespace hm {
namespace {

TEST(ProjectFormValuesTest, TheImpliedTypeNameFollowsTypesNameAndTitle) {
    const QString other = QStringLiteral("Outro");
    const struct {
        std::optional<QString> name;
        bool typesChosen;
        QString title;
        std::optional<QString> expected;
    } cases[] = {
        {std::nullopt, true, QStringLiteral("Island"), std::nullopt},
        {QStringLiteral("Patio"), true, QString(), QStringLiteral("Patio")},
        {QStringLiteral("Patio"), false, QStringLiteral("Island"), QStringLiteral("Patio")},
        {std::nullopt, false, QStringLiteral(" Island "), other},
        {QString(), false, QStringLiteral("   "), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(impliedJobType(c.name, c.typesChosen, other, c.title), c.expected) << c.title.toStdString();
}

TEST(ProjectFormValuesTest, SiteContactsAreSavedWithoutEmptyRowsAndWithTheHiddenFlagOnlyWhenHidden) {
    ProjectFormValues v;
    v.siteContacts = {{QStringLiteral(" Ann "), QStringLiteral("+1 555"), QString(), true},
                      {QString(), std::nullopt, QStringLiteral("gate@x.io"), false},
                      {QStringLiteral("  "), std::nullopt, QString(), false}};
    const Json saved = v.collectSiteContacts();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["name"], "Ann");
    EXPECT_FALSE(saved[0].contains("show_on_activity"));
    EXPECT_EQ(saved[1]["email"], "gate@x.io");
    EXPECT_EQ(saved[1]["show_on_activity"], false);
}

TEST(ProjectFormValuesTest, TheClientContactFillsTheBlankRowAndLeavesWithTheTick) {
    ProjectFormValues v = ProjectFormValues::start(nullptr, std::nullopt);
    Client client;
    client.id = QStringLiteral("c1");
    client.name = QStringLiteral("Ann Lee");
    client.cell = QStringLiteral("+1 555");
    v.applyClient(client, false, std::nullopt);
    v.toggleUseClientContact(true);
    ASSERT_EQ(v.siteContacts.size(), 1);
    EXPECT_EQ(v.siteContacts[0].name, u"Ann Lee");
    EXPECT_EQ(v.siteContacts[0].phone, u"+1 555");
    v.siteContacts[0].name = QStringLiteral("ann lee");
    v.toggleUseClientContact(true);  // already there, in other capitals
    EXPECT_EQ(v.siteContacts.size(), 1);
    v.toggleUseClientContact(false);  // the only row is emptied, not removed
    ASSERT_EQ(v.siteContacts.size(), 1);
    EXPECT_EQ(v.siteContacts[0], SiteContactRow{});
}

TEST(ProjectFormValuesTest, AccountContactsReplaceTheBlankRowSkipKnownNamesAndStopAtFive) {
    const auto contact = [](const QString& first, const QString& last) {
        Contact c;
        c.id = first;
        c.firstName = first;
        c.lastName = last;
        return c;
    };
    ProjectFormValues v = ProjectFormValues::start(nullptr, std::nullopt);
    v.addAccountContacts({contact("Ann", "Lee"), contact("Bo", "Ng")});
    ASSERT_EQ(v.siteContacts.size(), 2);
    EXPECT_EQ(v.siteContacts[0].name, u"Ann Lee");
    v.siteContacts << SiteContactRow{QStringLiteral("C"), std::nullopt, QString(), true}
                   << SiteContactRow{QStringLiteral("D"), std::nullopt, QString(), true};
    v.addAccountContacts({contact("ANN", "LEE"), contact("Eve", ""), contact("Fay", "")});
    ASSERT_EQ(v.siteContacts.size(), 5);
    EXPECT_EQ(v.siteContacts[4].name, u"Eve");
    EXPECT_FALSE(v.addSiteContact());
}

TEST(ProjectFormValuesTest, CoordinatesBelongToTheirAddressText) {
    Project project;
    project.address = QStringLiteral("1 Main St");
    project.latitude = 40.0;
    project.longitude = -70.0;
    project.placeId = QStringLiteral("place");
    ProjectFormValues v = ProjectFormValues::start(&project, std::nullopt);
    v.addressTextChanged(QStringLiteral(" 1 Main St "));
    EXPECT_EQ(v.latitude, 40.0);
    v.addressTextChanged(QStringLiteral("1 Main Street"));
    EXPECT_FALSE(v.latitude);
    EXPECT_FALSE(v.placeId);
    v.addressTextChanged(QStringLiteral("1 Main St"));
    EXPECT_FALSE(v.latitude);  // typing the old text back does not bring them back
    AddressDetails details;
    details.street = QStringLiteral("5 Oak Ave");
    details.postalCode = QStringLiteral("02110-1234");
    details.latitude = 42.0;
    details.longitude = -71.0;
    v.applyAddressDetails(details);
    v.addressTextChanged(QStringLiteral("5 Oak Ave"));
    EXPECT_EQ(v.zipCode, u"02110-1234");
    EXPECT_EQ(v.latitude, 42.0);
}

TEST(ProjectFormValuesTest, AClientWithAnAddressBecomesTheJobSiteOnlyOnAnEmptyAddress) {
    Client client;
    client.id = QStringLiteral("c1");
    client.address = QStringLiteral("9 Elm");
    client.addressLine2 = QStringLiteral("Unit 2");
    client.source = QStringLiteral("referral");
    ProjectFormValues fresh;
    fresh.applyClient(client, false, std::nullopt);
    EXPECT_TRUE(fresh.useClientAddress);
    EXPECT_EQ(fresh.addressLine2, u"Unit 2");
    EXPECT_EQ(fresh.source, u"referral");
    ProjectFormValues typed;
    typed.address = QStringLiteral("Typed");
    typed.source = QStringLiteral("web");
    typed.applyClient(client, true, std::nullopt);
    EXPECT_FALSE(typed.useClientAddress);
    EXPECT_EQ(typed.source, u"web");  // an edited job keeps its own lead source
}

}  // namespace
}  // namespace hm
