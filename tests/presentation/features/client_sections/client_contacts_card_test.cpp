#include "presentation/features/client_sections/client_contacts_card.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/features/client_sections/client_contact_form_dialog.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

Answer client(const QJsonObject& extra = {}) {
    return Answer::json(QJsonObject{{"data", test::record("7", extra)}});
}

Answer contacts(const QJsonArray& list) {
    return Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", list}}}});
}

QJsonObject contact(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, extra);
    object.remove("name");
    return object;
}

TEST(ContactLinks, DialKeepsTheStoredFormAndChatKeepsOnlyDigits) {
    EXPECT_EQ(ClientContactsCard::phoneLink(QStringLiteral("+1 (512) 555-0100")).toString(QUrl::FullyDecoded),
              QStringLiteral("tel:+1 (512) 555-0100"));
    EXPECT_EQ(ClientContactsCard::whatsAppLink(QStringLiteral("+55 (11) 98765-4321")).toString(),
              QStringLiteral("https://wa.me/5511987654321"));
}

TEST(ContactMenu, ThePrimaryContactIsNotOfferedSetAsPrimary) {
    Contact primary;
    primary.isPrimary = true;
    QStringList keys;
    for (const RecordMenuEntry& e : ClientContactsCard::menuFor(primary)) keys << e.value;
    EXPECT_EQ(keys, (QStringList{"edit", "delete"}));
    keys.clear();
    for (const RecordMenuEntry& e : ClientContactsCard::menuFor(Contact())) keys << e.value;
    EXPECT_EQ(keys, (QStringList{"edit", "set_primary", "delete"}));
}

class ContactsCardTest : public test::CrmStateTest {
protected:
    void TearDown() override {
        ClientContactsCard::setUrlOpener({});
        CrmStateTest::TearDown();
    }
    ClientContactsCard* mount(test::SectionHost& host) {
        auto* card = new ClientContactsCard(*container, 7, &host.window);
        card->resize(520, 500);
        card->show();
        return card;
    }
    ClientContactFormDialog* dialogOf(QWidget* card) {
        ClientContactFormDialog* dialog = nullptr;
        EXPECT_TRUE(test::waitShown(
            [&] { return (dialog = card->findChild<ClientContactFormDialog*>()) != nullptr; }));
        return dialog;
    }
    void type(QWidget* dialog, const QString& label, const QString& text) {
        auto* field = test::fieldLabelled<AppFormField>(dialog, label);
        ASSERT_NE(field, nullptr) << label.toStdString();
        field->setText(text);
    }
};

TEST_F(ContactsCardTest, WithoutAnyWayToReachTheClientItOffersEditAndStillListsPeople) {
    backend->on("GET", "/api/v1/clients/:id", client());
    backend->on(
        "GET", "/api/v1/clients/:id/contacts",
        contacts({contact("k1", {{"first_name", "Ana"}, {"is_primary", true}, {"title", "Owner"}}),
                  contact("k2", {{"first_name", "Bo"}, {"cell", "+1 512 555 0101"}, {"phone", "111"}})}));
    test::SectionHost host;
    auto* card = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return card->findChildren<QWidget*>("ContactRow").size() == 2; }));
    EXPECT_NE(test::findByText(card, QStringLiteral("No contact info")), nullptr);
    EXPECT_NE(test::findByName(card, "EditClientButton"), nullptr);
    EXPECT_NE(test::findByText(card, QStringLiteral("Ana")),
              nullptr);  // no trailing blank without a last name
    EXPECT_NE(test::findByText(card, QStringLiteral("+1 512 555 0101")), nullptr);  // the cell wins
    EXPECT_EQ(test::findByText(card, QStringLiteral("111")), nullptr);
}

TEST_F(ContactsCardTest, OnlyASecondPhoneStillCountsAsContactInfoAndDialsAsStored) {
    backend->on("GET", "/api/v1/clients/:id", client({{"phone2", "(512) 555-0199"}}));
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({}));
    QList<QUrl> opened;
    ClientContactsCard::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    test::SectionHost host;
    auto* card = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(card, "ClientReachRow") != nullptr; }));
    EXPECT_EQ(test::findByText(card, QStringLiteral("No contact info")), nullptr);
    EXPECT_NE(test::findByText(card, QStringLiteral("Phone 2")), nullptr);
    ASSERT_TRUE(test::click(test::findByName(card, "ClientReachRow")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(QUrl::FullyDecoded), QStringLiteral("tel:(512) 555-0199"));
}

TEST_F(ContactsCardTest, ErrorWordAndRetryWhenTheListFails) {
    backend->on("GET", "/api/v1/clients/:id", client({{"email", "a@b.co"}}));
    backend->on("GET", "/api/v1/clients/:id/contacts", Answer::error(500, QStringLiteral("Down")));
    test::SectionHost host;
    auto* card = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(card, "ContactsError") != nullptr; }));
    EXPECT_NE(test::findByText(card, QStringLiteral("a@b.co")), nullptr);  // the client's own rows stay
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({contact("k1", {{"first_name", "Ana"}})}));
    ASSERT_TRUE(test::clickShown(card, QStringLiteral("Retry")));
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(card, "ContactRow") != nullptr; }));
}

TEST_F(ContactsCardTest, SetPrimaryAndDeleteSendTheirRequestsOnlyWhenAsked) {
    backend->on("GET", "/api/v1/clients/:id", client());
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({contact("k1", {{"first_name", "Ana"}})}));
    backend->on("POST", "/api/v1/clients/:id/contacts/:contact/set-primary",
                Answer::json(QJsonObject{{"data", contact("k1")}}));
    backend->on("DELETE", "/api/v1/clients/:id/contacts/:contact", Answer::empty());
    test::SectionHost host;
    auto* card = mount(host);
    ASSERT_TRUE(test::waitShown([&] { return test::findByName(card, "ContactRow") != nullptr; }));
    Contact ana;
    ana.id = QStringLiteral("k1");

    card->onMenuAction(QStringLiteral("set_primary"), ana);
    ASSERT_TRUE(test::waitShown(
        [&] { return requestCount("POST", "/api/v1/clients/:id/contacts/:contact/set-primary") == 1; }));
    EXPECT_EQ(lastTo("POST", "/api/v1/clients/:id/contacts/:contact/set-primary").path,
              QStringLiteral("/api/v1/clients/7/contacts/k1/set-primary"));

    card->onMenuAction(QStringLiteral("delete"), ana);
    ASSERT_TRUE(test::answerConfirmation(card, QStringLiteral("Cancel")));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(requestCount("DELETE", "/api/v1/clients/:id/contacts/:contact"), 0);
    card->onMenuAction(QStringLiteral("delete"), ana);
    ASSERT_TRUE(test::answerConfirmation(card, QStringLiteral("Delete")));
    ASSERT_TRUE(test::waitShown(
        [&] { return requestCount("DELETE", "/api/v1/clients/:id/contacts/:contact") == 1; }));
}

TEST_F(ContactsCardTest, TheFormSendsTheBodyOfEachCase) {
    backend->on("GET", "/api/v1/clients/:id", client());
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({}));
    backend->on("POST", "/api/v1/clients/:id/contacts", Answer::json(QJsonObject{{"data", contact("n1")}}));
    backend->on("PUT", "/api/v1/clients/:id/contacts/:contact",
                Answer::json(QJsonObject{{"data", contact("k1")}}));
    test::SectionHost host;
    auto* card = mount(host);

    card->openForm(std::nullopt);
    ClientContactFormDialog* dialog = dialogOf(card);
    type(dialog, "Email", "not-an-address");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    EXPECT_NE(test::findByText(dialog, QStringLiteral("Required field")), nullptr);
    EXPECT_NE(test::findByText(dialog, QStringLiteral("Please enter a valid email")), nullptr);
    EXPECT_EQ(requestCount("POST", "/api/v1/clients/:id/contacts"), 0);

    // Created with a first name only: the name and both flags, nothing else.
    type(dialog, "Email", "");
    type(dialog, "First Name", "  Ana ");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(test::waitShown([&] { return requestCount("POST", "/api/v1/clients/:id/contacts") == 1; }));
    EXPECT_EQ(test::sentBody(lastTo("POST", "/api/v1/clients/:id/contacts")),
              (QJsonObject{{"first_name", "Ana"}, {"receive_quotes", true}, {"receive_invoices", true}}));
    ASSERT_TRUE(test::waitShown([&] { return card->findChild<ClientContactFormDialog*>() == nullptr; }));

    // Edited: an emptied title is sent empty so the record loses it; the flags are as switched.
    Contact stored;
    stored.id = QStringLiteral("k1");
    stored.firstName = QStringLiteral("Bo");
    stored.title = QStringLiteral("Buyer");
    stored.email = QStringLiteral("bo@x.co");
    stored.receiveInvoices = false;
    card->openForm(stored);
    dialog = dialogOf(card);
    EXPECT_EQ(test::fieldLabelled<AppFormField>(dialog, "Job Title")->text(), QStringLiteral("Buyer"));
    type(dialog, "Job Title", "");
    dialog->findChild<ToggleSwitch*>("ReceiveQuotesSwitch")->setChecked(false);
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(
        test::waitShown([&] { return requestCount("PUT", "/api/v1/clients/:id/contacts/:contact") == 1; }));
    const QJsonObject edited = test::sentBody(lastTo("PUT", "/api/v1/clients/:id/contacts/:contact"));
    EXPECT_EQ(edited.value("first_name"), QJsonValue("Bo"));
    EXPECT_EQ(edited.value("title"), QJsonValue(""));
    EXPECT_EQ(edited.value("email"), QJsonValue("bo@x.co"));
    EXPECT_EQ(edited.value("receive_quotes"), QJsonValue(false));
    EXPECT_EQ(edited.value("receive_invoices"), QJsonValue(false));
}

TEST_F(ContactsCardTest, AFailedSaveKeepsTheDialogOpen) {
    backend->on("GET", "/api/v1/clients/:id", client());
    backend->on("GET", "/api/v1/clients/:id/contacts", contacts({}));
    backend->on("POST", "/api/v1/clients/:id/contacts", Answer::error(422, QStringLiteral("Duplicate")));
    test::SectionHost host;
    auto* card = mount(host);
    card->openForm(std::nullopt);
    ClientContactFormDialog* dialog = dialogOf(card);
    type(dialog, "First Name", "Ana");
    ASSERT_TRUE(test::clickShown(dialog, QStringLiteral("Save")));
    ASSERT_TRUE(test::waitShown([&] { return requestCount("POST", "/api/v1/clients/:id/contacts") == 1; }));
    ASSERT_TRUE(test::waitShown([&] { return !dialog->isSaving(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(test::fieldLabelled<AppFormField>(dialog, "First Name")->text(), QStringLiteral("Ana"));
}

}  // namespace
}  // namespace hm
