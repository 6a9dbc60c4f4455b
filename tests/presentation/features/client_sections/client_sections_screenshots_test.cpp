#include <gtest/gtest.h>

#include <QDir>

#include "core/utils/locale_id.h"
#include "l10n/app_localizations.h"
#include "presentation/features/client_sections/address_form_dialog.h"
#include "presentation/features/client_sections/client_addresses_section.h"
#include "presentation/features/client_sections/client_contact_form_dialog.h"
#include "presentation/features/client_sections/client_contacts_card.h"
#include "presentation/features/client_sections/client_reviews_section.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

// Pictures of every section with a rich client and with an empty one, in English and Portuguese; only when
// HM_SCREENSHOT_DIR names a folder to write them to.
class ClientSectionsScreenshots : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir_ = QString::fromLocal8Bit(qgetenv("HM_SCREENSHOT_DIR"));
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        QDir().mkpath(dir_);
        CrmStateTest::SetUp();
    }
    void TearDown() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        CrmStateTest::TearDown();
    }
    void richClient() {
        backend->on("GET", "/api/v1/clients/:id",
                    Answer::json(QJsonObject{{"data", test::record("7", {{"name", "Marble & Co."},
                                                                         {"email", "office@marble.co"},
                                                                         {"phone", "+15125550100"},
                                                                         {"cell", "+5511987654321"}})}}));
        backend->on(
            "GET", "/api/v1/clients/:id/contacts",
            Answer::json(QJsonObject{
                {"data",
                 QJsonObject{{"contacts", QJsonArray{test::record("k1", {{"first_name", "Ana"},
                                                                         {"last_name", "Souza"},
                                                                         {"title", "Owner"},
                                                                         {"email", "ana@marble.co"},
                                                                         {"is_primary", true}}),
                                                     test::record("k2", {{"first_name", "Bruno"},
                                                                         {"last_name", "Lima"},
                                                                         {"cell", "+5511912345678"}})}}}}}));
        backend->on(
            "GET", "/api/v1/clients/:id/addresses",
            Answer::json(QJsonObject{
                {"data", QJsonObject{{"addresses", QJsonArray{QJsonObject{{"id", "a1"},
                                                                          {"company_id", "co1"},
                                                                          {"type", "primary"},
                                                                          {"address_line_1", "12 Main St"},
                                                                          {"city", "Austin"},
                                                                          {"state", "TX"},
                                                                          {"zip_code", "78701"},
                                                                          {"is_primary", true},
                                                                          {"is_billing", true},
                                                                          {"contact_name", "Rita"},
                                                                          {"contact_phone", "512-555-0199"}},
                                                              QJsonObject{{"id", "a2"},
                                                                          {"company_id", "co1"},
                                                                          {"type", "shipping"},
                                                                          {"label", "Warehouse"},
                                                                          {"address_line_1", "400 Dock Rd"},
                                                                          {"city", "Round Rock"},
                                                                          {"state", "TX"}}}}}}}));
        backend->on(
            "GET", "/api/v1/projects",
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{test::record("p1", {{"code", "J-1042"}, {"address", "88 Lake Dr, Austin"}}),
                            test::record("p2", {{"code", "J-1043"}, {"address", "5 Oak Rd, Austin"}})}}}));
        backend->on(
            "GET", "/api/v1/client-reviews",
            Answer::json(QJsonObject{
                {"data", QJsonArray{QJsonObject{{"id", "r1"},
                                                {"rating", 5},
                                                {"status", "approved"},
                                                {"comment", "Beautiful kitchen island, on time and tidy."},
                                                {"client_name", "Marble & Co."},
                                                {"is_featured", true},
                                                {"created_at", "2026-11-02T10:00:00Z"},
                                                {"updated_at", "2026-11-02T10:00:00Z"}},
                                    QJsonObject{{"id", "r2"},
                                                {"rating", 3},
                                                {"status", "pending"},
                                                {"comment", "Good work, one seam to fix."},
                                                {"client_name", "Marble & Co."},
                                                {"created_at", "2026-12-01T10:00:00Z"},
                                                {"updated_at", "2026-12-01T10:00:00Z"}}}}}));
    }
    void emptyClient() {
        backend->on("GET", "/api/v1/clients/:id", Answer::json(QJsonObject{{"data", test::record("7")}}));
        backend->on("GET", "/api/v1/clients/:id/contacts",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"contacts", QJsonArray{}}}}}));
        backend->on("GET", "/api/v1/clients/:id/addresses",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"addresses", QJsonArray{}}}}}));
        backend->on("GET", "/api/v1/projects", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/client-reviews", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }
    void shoot(QWidget* widget, const QString& name) {
        test::waitUntil([] { return false; }, 700);
        test::grabToPng(widget, dir_ + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    void shootAll(const QString& language, const QString& variant) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        const QString suffix = QStringLiteral("_") + variant + QStringLiteral("_") + language;
        test::SectionHost host(1100, 800);
        auto* addresses = new ClientAddressesSection(*container, 7, &host.window);
        addresses->resize(520, 420);
        addresses->show();
        shoot(addresses, QStringLiteral("addresses") + suffix);
        auto* contacts = new ClientContactsCard(*container, 7, &host.window);
        contacts->resize(520, 420);
        contacts->show();
        shoot(contacts, QStringLiteral("contacts") + suffix);
        auto* reviews = new ClientReviewsSection(*container, 7, &host.window);
        reviews->resize(700, 420);
        reviews->show();
        shoot(reviews, QStringLiteral("reviews") + suffix);
        if (variant == u"rich") {
            Address address;
            address.id = QStringLiteral("a2");
            address.type = QStringLiteral("shipping");
            address.label = QStringLiteral("Warehouse");
            address.addressLine1 = QStringLiteral("400 Dock Rd");
            address.city = QStringLiteral("Round Rock");
            AddressFormDialog* wide =
                AddressFormDialog::open(*container, QStringLiteral("7"), address, &host.window);
            shoot(wide, QStringLiteral("address_dialog_wide_") + language);
            wide->reject();
            host.window.resize(700, 800);
            AddressFormDialog* narrow =
                AddressFormDialog::open(*container, QStringLiteral("7"), std::nullopt, &host.window);
            shoot(narrow, QStringLiteral("address_dialog_narrow_") + language);
            narrow->reject();
            ClientContactFormDialog* contact = ClientContactFormDialog::open(*container, QStringLiteral("7"),
                                                                             std::nullopt, {}, &host.window);
            shoot(contact, QStringLiteral("contact_dialog_") + language);
            contact->reject();
        }
    }
    QString dir_;
};

TEST_F(ClientSectionsScreenshots, RichAndEmptyInEnglishAndPortuguese) {
    richClient();
    shootAll(QStringLiteral("en"), QStringLiteral("rich"));
    shootAll(QStringLiteral("pt-BR"), QStringLiteral("rich"));
    container->dispose();
    container = std::make_unique<state::ProviderContainer>();
    container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("co1"));
    emptyClient();
    shootAll(QStringLiteral("en"), QStringLiteral("empty"));
    shootAll(QStringLiteral("pt-BR"), QStringLiteral("empty"));
}

}  // namespace
}  // namespace hm
