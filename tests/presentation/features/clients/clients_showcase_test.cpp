#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <QVBoxLayout>

#include "data/state/crm/paginated_clients_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/clients_list_screen.h"
#include "presentation/features/clients/clients_table.h"
#include "presentation/features/clients/quick_client_create_dialog.h"
#include "presentation/theme/app_theme.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

// Thirty clients as a remodelling company keeps them: builders, designers, homeowners.
QJsonArray realisticClients() {
    const char* names[] = {"Harbor Kitchens",    "Maria Oliveira",  "Stonegate Builders",  "James Whitaker",
                           "Bluebird Design Co", "Ana Costa",       "Northline Property",  "Priya Raman",
                           "Oakridge Homes",     "Lucas Ferreira",  "Summit Contractors",  "Emily Chen",
                           "Redwood Interiors",  "Carlos Mendes",   "Lakeside Realty",     "Hannah Brooks",
                           "Granite & Co",       "Daniel Kim",      "Urban Nest Studio",   "Sofia Almeida",
                           "Pinecrest Remodel",  "Michael O'Brien", "Crescent Architects", "Julia Santos",
                           "Ironwood Builders",  "Olivia Martins",  "Westfield Managers",  "Noah Fischer",
                           "Cedar & Pine",       "Beatriz Lima"};
    const char* cities[] = {"Austin", "Denver", "Portland", "Boston", "Miami", "Seattle"};
    const char* dealerTypes[] = {"contractor", "designer", "dealer", "other"};
    QJsonArray list;
    for (int i = 0; i < 30; ++i) {
        const bool business = i % 2 == 0;
        const QString name = QString::fromUtf8(names[i]);
        QJsonObject client =
            test::record(QStringLiteral("cl%1").arg(i + 1),
                         {
                             {"name", name},
                             {"type", business ? "dealer" : "customer"},
                             {"email", name.toLower().remove(' ').remove('&').remove('\'') + "@mail.com"},
                             {"phone", QStringLiteral("+1512555%1").arg(1200 + i * 37)},
                             {"city", cities[i % 6]},
                             {"projects_count", (i * 3) % 7},
                             {"active_projects_count", (i * 3) % 7 > 2 ? 2 : (i * 3) % 7},
                             {"days_since_last_activity", (i * 11) % 60},
                         });
        if (business) client["dealer_type"] = dealerTypes[(i / 2) % 4];
        if (i % 4 == 0) client["account_name"] = name + " Group";
        if (i % 3 == 0) client["tags"] = QJsonArray{i % 2 ? "vip" : "repeat"};
        if (i == 7) client["is_active"] = false;
        list.append(client);
    }
    return list;
}

class ClientsShowcaseTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/clients", [](const test::RecordedRequest& request) {
            QJsonArray clients = realisticClients();
            const QString search = request.queryValue(QStringLiteral("search")).toLower();
            const QString type = request.queryValue(QStringLiteral("type"));
            QJsonArray shown;
            for (const auto& value : clients) {
                const QJsonObject c = value.toObject();
                if (!search.isEmpty() && !c["name"].toString().toLower().contains(search)) continue;
                if (!type.isEmpty() && c["type"].toString() != type) continue;
                shown.append(c);
            }
            return Answer::json(QJsonObject{
                {"data", shown}, {"meta", QJsonObject{{"last_page", 1}, {"total", shown.size()}}}});
        });
        backend->on("GET", "/api/v1/clients/filter-options",
                    Answer::json(QJsonObject{
                        {"data", QJsonObject{{"sources", QJsonArray{"referral", "social_media", "website"}},
                                             {"tags", QJsonArray{"vip", "repeat"}}}}}));
        dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
        if (const AppLocalizations* current = AppLocalizations::current()) {
            hadLocale = true;
            previousLocale = current->locale();
        }
    }
    void TearDown() override {
        if (hadLocale)
            AppLocalizations::setCurrentLocale(previousLocale);
        else
            AppLocalizations::clearCurrent();
        test::CrmStateTest::TearDown();
    }
    void save(QWidget* widget, const QString& name) {
        QApplication::processEvents();
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        }
    }

    QString dir;
    bool hadLocale = false;
    LocaleId previousLocale = LocaleId::fromTag(QStringLiteral("en"));
};

TEST_F(ClientsShowcaseTest, ListAndQuickCreateRenderInEnglishAndPortuguese) {
    // Drawn with the application's theme, as a user sees them; the test run's own look comes back after.
    const QString previousSheet = qApp->styleSheet();
    const QPalette previousPalette = QApplication::palette();
    const QFont previousFont = QApplication::font();
    AppTheme::apply(AppTheme::lightTheme());
    const auto restore = qScopeGuard([&] {
        qApp->setStyleSheet(previousSheet);
        QApplication::setPalette(previousPalette);
        QApplication::setFont(previousFont);
    });
    for (const char* language : {"en", "pt"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        container->invalidate(paginatedClientsProvider);
        const QString tag = QString::fromLatin1(language);
        auto window = std::make_unique<QWidget>();
        window->resize(1280, 820);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        ClientsListContext context;
        context.hasPermission = [](const QString&) { return true; };
        auto* screen = new ClientsListScreen(*container, context);
        layout->addWidget(screen);
        SnackBarHost::install(window.get());
        window->show();
        screen->setViewMode(ListViewMode::table);
        ASSERT_TRUE(test::waitUntil(
            [&] { return screen->table() && screen->table()->table()->model()->totalRows() == 30; }));
        save(window.get(), QStringLiteral("clients_table_") + tag);

        screen->setViewMode(ListViewMode::cards);
        ASSERT_TRUE(test::waitUntil([&] { return screen->cardsGrid() != nullptr; }));
        save(window.get(), QStringLiteral("clients_cards_") + tag);

        screen->toggleSearch();
        test::typeText(screen->searchLine(), QStringLiteral("oli"));
        ASSERT_TRUE(test::waitUntil([&] {
            return !backend->requestsTo("GET", "/api/v1/clients").isEmpty() &&
                   backend->requestsTo("GET", "/api/v1/clients")
                           .last()
                           .queryValue(QStringLiteral("search")) == "oli";
        }));
        QTest::qWait(150);
        save(window.get(), QStringLiteral("clients_search_") + tag);

        screen->searchLine()->clear();
        container->notifier(paginatedClientsProvider)->setSearch(QString());
        const QString business = tag == u"pt" ? uiTexts().clientTypeBusiness() : QStringLiteral("Business");
        ASSERT_TRUE(test::clickText(screen, business));
        QTest::qWait(250);
        save(window.get(), QStringLiteral("clients_filter_") + tag);
        screen->toggleSearch();

        screen->setViewMode(ListViewMode::table);
        ASSERT_TRUE(test::waitUntil(
            [&] { return screen->table() && screen->table()->table()->model()->totalRows() == 30; }));
        for (int row : {1, 3, 4}) screen->table()->table()->onCheckToggled(row);
        QTest::qWait(50);
        save(window.get(), QStringLiteral("clients_selection_") + tag);
        EXPECT_EQ(screen->selectedIds().size(), 3);
        screen->endSelection();

        // The quick-create sheet over a project form sized window, before and after a duplicate shows.
        auto host = std::make_unique<QWidget>();
        host->resize(760, 1000);
        host->show();
        QuickClientCreateOptions options;
        options.initialName = QStringLiteral("Harbor Kit");
        options.duplicateDelayMs = 50;
        auto shown = QuickClientCreateDialog::show(host.get(), *container, options);
        auto* dialog = host->findChild<QuickClientCreateDialog*>();
        ASSERT_NE(dialog, nullptr);
        QTest::qWait(50);
        save(host.get(), QStringLiteral("quick_create_") + tag);
        test::typeText(dialog->nameField()->lineEdit(), QStringLiteral("Harbor"), true);
        ASSERT_TRUE(test::waitUntil([&] { return dialog->duplicateWarning() != nullptr; }, 5000));
        save(host.get(), QStringLiteral("quick_create_duplicate_") + tag);
        ASSERT_TRUE(test::click(dialog->cancelButton()));
        QCoro::waitFor(std::move(shown));
    }
}

}  // namespace
}  // namespace hm
