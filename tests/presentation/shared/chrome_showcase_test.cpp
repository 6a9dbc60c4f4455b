// Builds the page frame the way a list screen uses it (rail, field bar on narrow windows, a banner, a
// table with a selection and the bulk bar) in both themes. With HM_SHOWCASE_DIR set it also saves the
// frames as PNG files and, under a real display, keeps the window up for HM_SHOWCASE_MS milliseconds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "presentation/common/banners/info_banner.h"
#include "presentation/common/banners/offline_banner.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/table/bulk_action_bar.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shell/hm_field_bar.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

RailState showcaseRail() {
    RailState state;
    auto page = [](const char* route, const char* label) {
        return RailPage{QString::fromLatin1(route), QString::fromLatin1(label), QString()};
    };
    state.doors = {
        {QStringLiteral("today"), QStringLiteral("Today"), Glyph::sun, {page("/today", "Today")}},
        {QStringLiteral("jobs"), QStringLiteral("Jobs"), Glyph::homeRepair, {page("/projects", "Jobs")}},
        {QStringLiteral("clients"),
         QStringLiteral("Clients"),
         Glyph::people,
         {page("/clients", "Clients"), page("/accounts", "Accounts")}},
        {QStringLiteral("money"),
         QStringLiteral("Money"),
         Glyph::payments,
         {page("/invoices", "Invoices"), page("/payments", "Payments"), page("/quotes", "Quotes"),
          RailPage{QStringLiteral("/financial"), QStringLiteral("Financial"),
                   QStringLiteral("financial.view")}}},
        {QStringLiteral("schedule"),
         QStringLiteral("Schedule"),
         Glyph::calendar,
         {page("/calendar", "Calendar")}},
        {QStringLiteral("buying"),
         QStringLiteral("Buying"),
         Glyph::inventory,
         {page("/suppliers", "Suppliers")}},
        {QStringLiteral("reports"),
         QStringLiteral("Reports"),
         Glyph::analytics,
         {page("/analytics", "Reports")}},
    };
    state.settingsDoor = {QStringLiteral("settings"),
                          QStringLiteral("Settings"),
                          Glyph::settings,
                          {page("/settings", "Settings")}};
    state.locatedDoorKey = QStringLiteral("money");
    state.locatedPageRoute = QStringLiteral("/invoices");
    state.unreadCount = 7;
    state.supportAvailable = true;
    RailCompany company;
    company.hasPermission = [](const QString& key) { return key != u"financial.view"; };
    company.name = QStringLiteral("Granite & Co");
    state.company = company;
    return state;
}

struct InvoiceRow {
    QString number, client, status, amount, due;
};

QWidget* invoicePage(QSet<int>* selected) {
    static const QList<InvoiceRow> rows = [] {
        QList<InvoiceRow> list;
        const char* clients[] = {"Ana Souza",      "Harbor Kitchens", "<b>x</b> Renovations", "John Smith",
                                 "Maria da Silva", "Northwind Stone", "Quarry Lane Homes",    "Rui Almeida"};
        const char* statuses[] = {"Paid", "Sent", "Overdue", "Draft"};
        for (int i = 0; i < 240; ++i)
            list << InvoiceRow{QStringLiteral("INV-%1").arg(2041 + i), QString::fromLatin1(clients[i % 8]),
                               QString::fromLatin1(statuses[(i * 7) % 4]),
                               QStringLiteral("$%L1.00").arg(480 + (i * 379) % 12000),
                               QStringLiteral("Mar %1, 2024").arg(1 + i % 28)};
        return list;
    }();
    const ThemeData& theme = AppTheme::current();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("InvoicesPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(page);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 20, 24, 8);
    auto* title = new QLabel(QStringLiteral("Invoices"), header);
    styleLabel(title, TextRole::headlineSmall);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    auto* search = new QLineEdit(header);
    search->setPlaceholderText(QStringLiteral("Search invoices"));
    search->setFixedWidth(280);
    headerRow->addWidget(search);
    auto* add = new QPushButton(glyphIcon(Glyph::add, 18, theme.scheme.onPrimary),
                                QStringLiteral("New invoice"), header);
    headerRow->addWidget(add);
    column->addWidget(header);
    auto* bannerBox = new QWidget(page);
    auto* bannerLayout = new QVBoxLayout(bannerBox);
    bannerLayout->setContentsMargins(16, 4, 16, 4);
    bannerLayout->addWidget(
        new InfoBanner({.message = QStringLiteral("Overdue invoices are reminded by e-mail every "
                                                  "Monday; clients can pay from the portal link."),
                        .title = QStringLiteral("Automatic reminders are on"),
                        .type = InfoBannerType::info},
                       bannerBox));
    column->addWidget(bannerBox);
    auto* table = new VirtualTable(page);
    auto* all = new SelectAllCheckbox(static_cast<int>(selected->size()), static_cast<int>(rows.size()), {});
    table->setColumns(
        {VirtualTableColumn{QString(), 48, 1, all}, VirtualTableColumn{QStringLiteral("Number"), 130},
         VirtualTableColumn{QStringLiteral("Client"), std::nullopt, 2},
         VirtualTableColumn{QStringLiteral("Status"), 120}, VirtualTableColumn{QStringLiteral("Amount"), 130},
         VirtualTableColumn{QStringLiteral("Due"), 140}});
    table->isSelected = [selected](int row) { return selected->contains(row); };
    const HmColors& t = hmColors();
    table->setRows(static_cast<int>(rows.size()),
                   [selected, t = &t](int row, int column, int role) -> QVariant {
                       const InvoiceRow& r = rows[row];
                       if (column == 0)
                           return role == Qt::CheckStateRole
                                      ? QVariant(selected->contains(row) ? Qt::Checked : Qt::Unchecked)
                                      : QVariant();
                       if (role == Qt::ForegroundRole && column == 3) {
                           if (r.status == u"Paid") return (*t)[u"success"];
                           if (r.status == u"Overdue") return (*t)[u"danger"];
                           if (r.status == u"Draft") return (*t)[u"muted"];
                           return (*t)[u"info"];
                       }
                       if (role != Qt::DisplayRole) return {};
                       switch (column) {
                           case 1:
                               return r.number;
                           case 2:
                               return r.client;
                           case 3:
                               return r.status;
                           case 4:
                               return r.amount;
                           default:
                               return r.due;
                       }
                   });
    column->addWidget(table, 1);
    auto* menu =
        new BulkActionMenu(QStringLiteral("Bulk actions"),
                           {{QStringLiteral("send"), QStringLiteral("Send reminders"), Glyph::forum},
                            {QStringLiteral("delete"), QStringLiteral("Delete"), Glyph::deleteOutline, true}},
                           {});
    column->addWidget(new BulkActionBar(QStringLiteral("%1 selected").arg(selected->size()), {menu}, page));
    return page;
}

QWidget* buildShowcase(Brightness brightness, int width, int height) {
    AppTheme::apply(brightness == Brightness::dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("ShowcaseWindow"));
    window->resize(width, height);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    static QSet<int> selected{1, 2, 5};
    auto* scaffold = new AppScaffold(invoicePage(&selected), window);
    scaffold->setRailState(showcaseRail());
    scaffold->setFieldBarState({QStringLiteral("/invoices"), QStringLiteral("money"), 7});
    scaffold->setOfflineState({false, false, 3, SyncStatus::idle});
    layout->addWidget(scaffold);
    SnackBarHost::install(window);
    return window;
}

TEST(ChromeShowcase, FrameRendersInBothThemesWithTheDarkRail) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    const int keepMs = qEnvironmentVariableIntValue("HM_SHOWCASE_MS");
    for (Brightness brightness : {Brightness::light, Brightness::dark}) {
        for (QSize size : {QSize(1440, 900), QSize(800, 900)}) {
            std::unique_ptr<QWidget> window(buildShowcase(brightness, size.width(), size.height()));
            window->show();
            QApplication::processEvents();
            if (size.width() >= 840)
                SnackBarHelper::showSuccess(window.get(),
                                            QStringLiteral("Invoice INV-2042 sent to Harbor Kitchens"));
            QApplication::processEvents();
            const QImage frame = window->grab().toImage();
            if (size.width() >= 840) {
                const QRgb railPixel = frame.pixel(4, size.height() - 160);
                EXPECT_LT(qGray(railPixel), 50) << "the rail is dark in both themes";
            }
            const QString name =
                QStringLiteral("chrome_%1_%2.png")
                    .arg(brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(size.width());
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                frame.save(QDir(dir).filePath(name));
                if (keepMs > 0) QTest::qWait(keepMs);
            }
        }
    }
    AppTheme::apply(AppTheme::lightTheme());
}

}  // namespace
}  // namespace hm
