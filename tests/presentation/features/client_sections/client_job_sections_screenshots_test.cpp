#include <gtest/gtest.h>

#include <QDir>
#include <QScrollArea>
#include <QTabWidget>

#include "core/utils/locale_id.h"
#include "data/repositories/current_company_id_state.h"
#include "l10n/app_localizations.h"
#include "presentation/features/client_detail/client_detail_screen.h"
#include "presentation/features/client_sections/client_activities_section.h"
#include "presentation/features/client_sections/client_documents_section.h"
#include "presentation/features/client_sections/client_page_sections.h"
#include "presentation/features/client_sections/client_projects_section.h"
#include "presentation/features/client_sections/expandable_project_card.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject invoiceRecord(const QString& id, const QString& number, const QString& status, const QString& due,
                          double total, const QJsonObject& extra = {}) {
    QJsonObject object{{"id", id},
                       {"company_id", "co1"},
                       {"invoice_number", number},
                       {"issue_date", "2026-10-01T00:00:00Z"},
                       {"due_date", due},
                       {"currency", "USD"},
                       {"status", status},
                       {"total", total},
                       {"created_at", "2026-10-01T00:00:00Z"},
                       {"updated_at", "2026-10-01T00:00:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

// Pictures of the jobs, activities and documents cards with a rich client and an empty one, and of the whole
// client page with every section mounted; only when HM_SCREENSHOT_DIR names a folder to write them to.
class ClientJobSectionsScreenshots : public test::CrmStateTest {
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
                                                                         {"projects_count", 3},
                                                                         {"is_active", true}})}}));
        backend->on("GET", "/api/v1/clients/:id/contacts",
                    Answer::json(QJsonObject{
                        {"data", QJsonObject{{"contacts",
                                              QJsonArray{test::record("k1", {{"first_name", "Ana"},
                                                                             {"last_name", "Souza"},
                                                                             {"title", "Owner"},
                                                                             {"is_primary", true}})}}}}}));
        backend->on("GET", "/api/v1/clients/:id/addresses",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"addresses", QJsonArray{}}}}}));
        backend->on("GET", "/api/v1/projects",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{test::record("p1", {{"code", "J-1042"},
                                                                {"title", "Kitchen island and backsplash"},
                                                                {"stage", "production"},
                                                                {"address", "88 Lake Dr"},
                                                                {"city", "Austin"},
                                                                {"state", "TX"},
                                                                {"custom_type_name", "Quartz"},
                                                                {"quotes_count", 2},
                                                                {"reserved_pieces_count", 1},
                                                                {"created_at", "2026-09-14T10:00:00Z"}}),
                                            test::record("p2", {{"code", "J-1043"},
                                                                {"title", "Master bath vanity"},
                                                                {"stage", "lead"},
                                                                {"created_at", "2026-11-20T10:00:00Z"}}),
                                            test::record("p3", {{"stage", "approved"}})}}}));
        backend->on("GET", "/api/v1/projects/:id/contracts",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{QJsonObject{
                                     {"id", "c1"},
                                     {"company_id", "co1"},
                                     {"client_id", "7"},
                                     {"body_html", ""},
                                     {"project_id", "p1"},
                                     {"number", "CT-0007"},
                                     {"title", "Install agreement"},
                                     {"status", "signed"},
                                     {"project", QJsonObject{{"title", "Kitchen island and backsplash"},
                                                             {"code", "J-1042"}}}}}}}));
        backend->on(
            "GET", "/api/v1/contracts",
            Answer::json(QJsonObject{
                {"data",
                 QJsonArray{QJsonObject{{"id", "c1"},
                                        {"company_id", "co1"},
                                        {"client_id", "7"},
                                        {"body_html", ""},
                                        {"project_id", "p1"},
                                        {"number", "CT-0007"},
                                        {"title", "Install agreement"},
                                        {"status", "signed"},
                                        {"project", QJsonObject{{"title", "Kitchen island and backsplash"},
                                                                {"code", "J-1042"}}}},
                            QJsonObject{{"id", "c2"},
                                        {"company_id", "co1"},
                                        {"client_id", "7"},
                                        {"body_html", ""},
                                        {"project_id", "p2"},
                                        {"title", "Vanity terms"},
                                        {"status", "expired"}}}}}));
        backend->on("GET", "/api/v1/quotes", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/orders", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on(
            "GET", "/api/v1/invoices",
            Answer::json(QJsonObject{
                {"data", QJsonArray{invoiceRecord("i1", "INV-2031", "sent", "2026-01-15T00:00:00Z", 4820.5,
                                                  {{"project_name", "Kitchen island and backsplash"},
                                                   {"project_code", "J-1042"}}),
                                    invoiceRecord("i2", "INV-2044", "paid", "2027-01-15T00:00:00Z", 1200),
                                    invoiceRecord("i3", "INV-2050", "draft", "2027-02-01T00:00:00Z", 310)}},
                {"meta", QJsonObject{{"last_page", 1}}}}));
        QJsonArray activities{
            QJsonObject{{"id", "a1"},
                        {"company_id", "co1"},
                        {"type", "install"},
                        {"status", "scheduled"},
                        {"scheduled_date", "2099-01-12"},
                        {"scheduled_time", "09:30"},
                        {"project", test::record("p1", {{"title", "Kitchen island and backsplash"}})}},
            QJsonObject{{"id", "a2"}, {"company_id", "co1"}, {"type", "template"}, {"status", "not_started"}},
            QJsonObject{{"id", "a3"},
                        {"company_id", "co1"},
                        {"type", "install"},
                        {"status", "scheduled"},
                        {"scheduled_date", "2026-02-02"}},
            QJsonObject{{"id", "a4"},
                        {"company_id", "co1"},
                        {"type", "fabrication"},
                        {"status", "completed"},
                        {"scheduled_date", "2026-01-20"},
                        {"scheduled_time", "14:00"}}};
        backend->on("GET", "/api/v1/activities", Answer::json(QJsonObject{{"data", activities}}));
        backend->on("GET", "/api/v1/client-reviews", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }
    void emptyClient() {
        backend->on("GET", "/api/v1/clients/:id", Answer::json(QJsonObject{{"data", test::record("7")}}));
        for (const char* path :
             {"/api/v1/projects", "/api/v1/activities", "/api/v1/contracts", "/api/v1/quotes",
              "/api/v1/orders", "/api/v1/payments", "/api/v1/invoices", "/api/v1/client-reviews"})
            backend->on("GET", QString::fromLatin1(path), Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }
    void shoot(QWidget* widget, const QString& name) {
        test::waitUntil([] { return false; }, 700);
        test::grabToPng(widget, dir_ + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    void shootAll(const QString& language, const QString& variant) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        const QString suffix = QStringLiteral("_") + variant + QStringLiteral("_") + language;
        test::SectionHost host(1100, 900);
        auto* projects = new ClientProjectsSection(
            *container, 7, &host.window, [] {}, [](const QString&) { return true; });
        projects->resize(560, variant == u"rich" ? 900 : 360);
        projects->show();
        if (variant == u"rich") {
            test::waitUntil([&] { return projects->findChild<ExpandableProjectCard*>() != nullptr; });
            projects->findChild<ExpandableProjectCard*>()->setExpanded(true);
        }
        shoot(projects, QStringLiteral("projects") + suffix);
        auto* activities = new ClientActivitiesSection(*container, 7, &host.window);
        activities->resize(560, 420);
        activities->show();
        shoot(activities, QStringLiteral("activities") + suffix);
        auto* documents =
            new ClientDocumentsSection(*container, 7, &host.window, [](const QString&) { return true; });
        documents->resize(700, 420);
        documents->show();
        shoot(documents, QStringLiteral("documents") + suffix);
        if (variant == u"rich") {
            documents->findChild<QTabWidget*>()->setCurrentIndex(4);
            shoot(documents, QStringLiteral("documents_contracts") + suffix);
        }
    }
    QString dir_;
};

TEST_F(ClientJobSectionsScreenshots, RichAndEmptyInEnglishAndPortuguese) {
    richClient();
    shootAll(QStringLiteral("en"), QStringLiteral("rich"));
    shootAll(QStringLiteral("pt-BR"), QStringLiteral("rich"));
    container->dispose();
    container = std::make_unique<state::ProviderContainer>();
    container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("co1"));
    emptyClient();
    shootAll(QStringLiteral("en"), QStringLiteral("empty"));
}

TEST_F(ClientJobSectionsScreenshots, TheWholeClientPageWithEverySection) {
    richClient();
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    ClientDetailServices services;
    services.sections = clientPageSections();
    for (const auto& [width, name] : std::vector<std::pair<int, QString>>{{1400, "wide"}, {640, "narrow"}}) {
        ClientDetailScreen screen(*container, QStringLiteral("7"), services);
        screen.resize(width, width > 1000 ? 2200 : 4200);
        screen.show();
        test::waitUntil(
            [&] { return test::findByName(&screen, QStringLiteral("ClientHeaderCard")) != nullptr; }, 5000);
        test::waitUntil([] { return false; }, 1500);
        // The page scrolls: picture its whole content.
        QWidget* content =
            screen.findChild<QScrollArea*>() ? screen.findChild<QScrollArea*>()->widget() : &screen;
        test::grabToPng(content, QStringLiteral("%1/client_page_%2_en.png").arg(dir_, name));
    }
}

}  // namespace
}  // namespace hm
