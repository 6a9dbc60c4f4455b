#include "presentation/features/client_sections/client_addresses_section.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <nlohmann/json.hpp>

#include "data/models/project/project.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/client_sections/address_form_dialog.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject addressRecord(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object{{"id", id},
                       {"company_id", "co1"},
                       {"addressable_type", "client"},
                       {"addressable_id", "7"},
                       {"type", "shipping"},
                       {"address_line_1", "12 Main St"},
                       {"city", "Austin"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

Answer addresses(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"data", QJsonObject{{"addresses", list}}}});
}

Answer projects(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"success", true}, {"data", list}});
}

Project project(const QString& id, std::optional<QString> code, std::optional<QString> formatted,
                std::optional<QString> address) {
    Project p;
    p.id = id;
    p.code = std::move(code);
    p.formattedAddress = std::move(formatted);
    p.address = std::move(address);
    return p;
}

TEST(JobSiteAddresses, TakeTheFirstFourDistinctSitesInJobOrder) {
    struct Case {
        const char* what;
        QList<Project> projects;
        QList<JobSiteAddress> expected;
    };
    const QList<Case> cases = {
        {"same street in other capitals, then a blank",
         {project("p1", "J-1", "12 Main St", {}), project("p2", "J-2", "12 MAIN ST", {}),
          project("p3", "J-3", "  ", {})},
         {{"12 Main St", "J-1", "p1"}}},
        {"blank formatted address falls back to the trimmed address; no code gives no label",
         {project("p1", {}, " ", "  5 Oak Rd  ")},
         {{"5 Oak Rd", "", "p1"}}},
        {"seven jobs at five places give the first four places",
         {project("p1", "A", "1 A St", {}), project("p2", "B", "1 a st", {}),
          project("p3", "C", "2 B St", {}), project("p4", "D", "3 C St", {}),
          project("p5", "E", "2 b st", {}), project("p6", "F", "4 D St", {}),
          project("p7", "G", "5 E St", {})},
         {{"1 A St", "A", "p1"}, {"2 B St", "C", "p3"}, {"3 C St", "D", "p4"}, {"4 D St", "F", "p6"}}},
        {"no address at all", {project("p1", "A", {}, {})}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(jobSiteAddresses(c.projects), c.expected) << c.what;
}

TEST(AddressFormDialogWidth, FollowsTheWindow) {
    EXPECT_EQ(AddressFormDialog::contentWidthFor(1000), 960);
    EXPECT_EQ(AddressFormDialog::contentWidthFor(1600), 1200);
    EXPECT_EQ(AddressFormDialog::contentWidthFor(700), 640);
    EXPECT_EQ(AddressFormDialog::contentWidthFor(400), 368);
    EXPECT_EQ(AddressFormDialog::contentWidthFor(560), 480);
}

TEST(AddressMenu, OffersOnlyTheFlagsTheAddressLacks) {
    Address both;
    both.isPrimary = true;
    both.isBilling = true;
    QStringList keys;
    for (const RecordMenuEntry& e : ClientAddressesSection::menuFor(both)) keys << e.value;
    EXPECT_EQ(keys, (QStringList{"edit", "delete"}));
    keys.clear();
    for (const RecordMenuEntry& e : ClientAddressesSection::menuFor(Address())) keys << e.value;
    EXPECT_EQ(keys, (QStringList{"edit", "set_primary", "set_billing", "delete"}));
}

class AddressSectionTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/projects", projects({}));
    }
    ClientAddressesSection* mount(test::SectionHost& host) {
        auto* section = new ClientAddressesSection(*container, 7, &host.window);
        section->resize(600, 500);
        section->show();
        return section;
    }
    AddressFormDialog* dialogOf(QWidget* section) {
        AddressFormDialog* dialog = nullptr;
        EXPECT_TRUE(
            test::waitShown([&] { return (dialog = section->findChild<AddressFormDialog*>()) != nullptr; }));
        return dialog;
    }
    void type(QWidget* dialog, const QString& label, const QString& text) {
        if (auto* street = test::fieldLabelled<AddressAutocompleteField>(dialog, label)) {
            street->lineEdit()->setText(text);
            return;
        }
        auto* field = test::fieldLabelled<AppFormField>(dialog, label);
        ASSERT_NE(field, nullptr) << label.toStdString();
        field->setText(text);
    }
};

TEST_F(AddressSectionTest, ShowsTheRefusalOfAFailedLoadAndRetries) {
    backend->on("GET", "/api/v1/clients/:id/addresses",
                Answer::rawJson(R"({"error": "Forbidden", "message": "Nope"})", 403));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(section, "AddressesError") != nullptr; }));
    EXPECT_EQ(test::visibleText(test::findByName(section, "AddressesError")),
              QStringLiteral("Error: [403] Forbidden"));
    backend->on("GET", "/api/v1/clients/:id/addresses", addresses({}));
    // The error gives way to the list read again.
    ASSERT_TRUE(test::clickShown(section, QStringLiteral("Retry")));
    ASSERT_TRUE(test::waitShown(
        [&] { return test::findByText(section, QStringLiteral("No addresses yet")) != nullptr; }));
}

TEST_F(AddressSectionTest, EmptyOnlyWithoutSavedAddressesAndWithoutJobSites) {
    backend->on("GET", "/api/v1/clients/:id/addresses", addresses({}));
    {
        test::SectionHost host;
        auto* section = mount(host);
        ASSERT_TRUE(test::waitShown([&] { return section->findChild<EmptyState*>() != nullptr; }));
        ASSERT_TRUE(test::clickShown(section, QStringLiteral("Add Address")));
        AddressFormDialog* dialog = dialogOf(section);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isEditing());
        EXPECT_EQ(dialog->type(), QStringLiteral("shipping"));
        dialog->reject();
    }
    backend->on("GET", "/api/v1/projects",
                projects({test::record("p1", {{"code", "J-9"}, {"address", "9 Elm St"}})}));
    container->invalidate(projectsListProvider(ProjectsListKey{QString(), QStringLiteral("7"), 0}));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(section, "JobSiteRow") != nullptr; }));
    EXPECT_EQ(test::findByText(section, QStringLiteral("No addresses yet")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("JOB SITE ADDRESS")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("J-9")), nullptr);
}

TEST_F(AddressSectionTest, TilesShowLabelOrKindBadgesAndAContactOnlyWithAName) {
    backend->on("GET", "/api/v1/clients/:id/addresses",
                addresses({addressRecord("a1", {{"type", "warehouse"}, {"contact_phone", "555-0100"}}),
                           addressRecord("a2", {{"label", "Office"},
                                                {"is_primary", true},
                                                {"is_billing", true},
                                                {"contact_name", "Rita"},
                                                {"contact_phone", "555-0199"}})}));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return section->findChildren<QFrame*>("AddressTile").size() == 2; }));
    EXPECT_NE(test::findByText(section, QStringLiteral("Other Address")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("Office")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("PRIMARY")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("BILLING")), nullptr);
    EXPECT_NE(test::findByText(section, QStringLiteral("555-0199")), nullptr);
    EXPECT_EQ(test::findByText(section, QStringLiteral("555-0100")), nullptr);
}

TEST_F(AddressSectionTest, FlagsAndDeleteSendTheirRequestAndReloadOnlyAfterSuccess) {
    backend->on("GET", "/api/v1/clients/:id/addresses", addresses({addressRecord("a1")}));
    backend->on("POST", "/api/v1/addresses/:id/set-primary",
                Answer::json(QJsonObject{{"data", addressRecord("a1")}}));
    backend->on("POST", "/api/v1/addresses/:id/set-billing",
                Answer::error(422, QStringLiteral("Not allowed")));
    backend->on("DELETE", "/api/v1/addresses/:id", Answer::empty());
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(section, "AddressTile") != nullptr; }));
    Address address;
    address.id = QStringLiteral("a1");
    const int loads = requestCount("GET", "/api/v1/clients/:id/addresses");

    section->onMenuAction(QStringLiteral("set_primary"), address);
    ASSERT_TRUE(
        test::waitShown([&] { return requestCount("GET", "/api/v1/clients/:id/addresses") == loads + 1; }));
    EXPECT_EQ(lastTo("POST", "/api/v1/addresses/:id/set-primary").path,
              QStringLiteral("/api/v1/addresses/a1/set-primary"));

    section->onMenuAction(QStringLiteral("set_billing"), address);
    ASSERT_TRUE(
        test::waitShown([&] { return requestCount("POST", "/api/v1/addresses/:id/set-billing") == 1; }));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id/addresses"), loads + 1);

    section->onMenuAction(QStringLiteral("delete"), address);
    ASSERT_TRUE(test::answerConfirmation(section, QStringLiteral("Cancel")));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount("DELETE", "/api/v1/addresses/:id"), 0);

    section->onMenuAction(QStringLiteral("delete"), address);
    ASSERT_TRUE(test::answerConfirmation(section, QStringLiteral("Delete")));
    ASSERT_TRUE(
        test::waitShown([&] { return requestCount("GET", "/api/v1/clients/:id/addresses") == loads + 2; }));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/addresses/:id"), 1);
}

TEST_F(AddressSectionTest, TheFormChecksOnlyEmptinessAndSendsTheBodyOfEachCase) {
    backend->on("GET", "/api/v1/clients/:id/addresses", addresses({}));
    backend->on("POST", "/api/v1/addresses", Answer::json(QJsonObject{{"data", addressRecord("n1")}}));
    backend->on("PUT", "/api/v1/addresses/:id", Answer::json(QJsonObject{{"data", addressRecord("a1")}}));
    test::SectionHost host;
    auto* section = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return section->findChild<EmptyState*>() != nullptr; }));

    // Nothing typed: both required fields complain and nothing is sent.
    section->openForm(std::nullopt);
    AddressFormDialog* dialog = dialogOf(section);
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    EXPECT_EQ(test::findAllByText(dialog, QStringLiteral("Required field")).size(), 2);
    EXPECT_EQ(requestCount("POST", "/api/v1/addresses"), 0);

    // Created: blanks-only texts are left out, e-mail, notes and access keep their spaces.
    type(dialog, "Street Address", "   ");
    type(dialog, "City", " Austin ");
    type(dialog, "Label", "   ");
    type(dialog, "Contact Email", "ops@site.com ");
    type(dialog, "ZIP Code", " 78701 ");
    const int loads = requestCount("GET", "/api/v1/clients/:id/addresses");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(
        test::waitShown([&] { return requestCount("GET", "/api/v1/clients/:id/addresses") == loads + 1; }));
    const QJsonObject created = test::sentBody(lastTo("POST", "/api/v1/addresses"));
    EXPECT_EQ(created, (QJsonObject{{"addressable_type", "client"},
                                    {"addressable_id", "7"},
                                    {"address_line_1", ""},
                                    {"city", "Austin"},
                                    {"type", "shipping"},
                                    {"zip_code", "78701"},
                                    {"contact_email", "ops@site.com "},
                                    {"is_primary", false},
                                    {"is_billing", false}}));
    EXPECT_TRUE(test::waitShown([&] { return section->findChild<AddressFormDialog*>() == nullptr; }));

    // Edited: emptied texts are sent empty so the record really loses them.
    Address stored =
        Address::fromJson(Json::parse(QJsonDocument(addressRecord("a1", {{"type", "job_site"},
                                                                         {"label", "Gate B"},
                                                                         {"zip_code", "78701"},
                                                                         {"country", "US"},
                                                                         {"contact_name", "Rita"},
                                                                         {"notes", "Dog"},
                                                                         {"is_billing", true}}))
                                          .toJson()
                                          .toStdString()));
    section->openForm(stored);
    dialog = dialogOf(section);
    EXPECT_EQ(dialog->type(), QStringLiteral("job_site"));
    EXPECT_EQ(test::fieldLabelled<AppFormField>(dialog, "Label")->text(), QStringLiteral("Gate B"));
    type(dialog, "Label", "");
    type(dialog, "ZIP Code", "");
    type(dialog, "Notes", "");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(test::waitShown([&] { return requestCount("PUT", "/api/v1/addresses/:id") == 1; }));
    const QJsonObject edited = test::sentBody(lastTo("PUT", "/api/v1/addresses/:id"));
    EXPECT_EQ(edited.value("type").toString(), QStringLiteral("job_site"));
    EXPECT_EQ(edited.value("label"), QJsonValue(""));
    EXPECT_EQ(edited.value("zip_code"), QJsonValue(""));
    EXPECT_EQ(edited.value("notes"), QJsonValue(""));
    EXPECT_EQ(edited.value("country"), QJsonValue("US"));
    EXPECT_EQ(edited.value("contact_name"), QJsonValue("Rita"));
    EXPECT_EQ(edited.value("is_billing"), QJsonValue(true));
    // The save ends (and the dialog closes) before the test's state goes away.
    EXPECT_TRUE(test::waitShown([&] { return section->findChild<AddressFormDialog*>() == nullptr; }));
}

TEST_F(AddressSectionTest, AFailedSaveKeepsTheDialogOpenAndUsable) {
    backend->on("GET", "/api/v1/clients/:id/addresses", addresses({}));
    backend->on("POST", "/api/v1/addresses",
                Answer::error(422, QStringLiteral("City unknown")).withDelay(150));
    test::SectionHost host;
    auto* section = mount(host);
    section->openForm(std::nullopt);
    AddressFormDialog* dialog = dialogOf(section);
    type(dialog, "Street Address", "1 Way");
    type(dialog, "City", "Nowhere");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    EXPECT_TRUE(dialog->isSaving());
    // The second press finds the button busy.
    EXPECT_FALSE(test::clickText(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(test::waitShown([&] { return !dialog->isSaving(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(requestCount("POST", "/api/v1/addresses"), 1);
    EXPECT_EQ(test::fieldLabelled<AppFormField>(dialog, "City")->text(), QStringLiteral("Nowhere"));
    EXPECT_NE(test::findByText(dialog, QStringLiteral("Save")), nullptr);
}

}  // namespace
}  // namespace hm
