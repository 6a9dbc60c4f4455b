// Builds the layout kit the way screens use it (key figures, cards, settings tiles, totals, chips, the
// save bar, dialogs and sheets) in both themes. With HM_SHOWCASE_DIR set it saves every frame as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/actions/primary_action_row.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/info_row_inline.h"
#include "presentation/common/cards/kpi_card.h"
#include "presentation/common/cards/kpi_card_grid.h"
#include "presentation/common/cards/price_divider.h"
#include "presentation/common/cards/price_row.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/project_source_badge.h"
#include "presentation/common/cards/salesperson_chip.h"
#include "presentation/common/cards/settings_card.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/cards/stat_item.h"
#include "presentation/common/cards/stats_summary_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/cards/tabbed_section_card.h"
#include "presentation/common/controls/social_sign_in_button.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/dialogs/windows_update_dialog.h"
#include "presentation/common/feedback/shimmer_loading.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/images/company_avatar.h"
#include "presentation/common/images/concierge_prefill_banner.h"
#include "presentation/common/images/image_crop_screen.h"
#include "presentation/common/layout/app_glass_background.h"
#include "presentation/common/layout/glass_master_detail.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QWidget* row(QList<QWidget*> items, int spacing = 8) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items) layout->addWidget(item);
    layout->addStretch(1);
    return box;
}

QWidget* dashboard() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(16);
    auto* title = new QLabel("Financial overview");
    styleLabel(title, TextRole::headlineSmall);
    column->addWidget(
        row({title, new ProjectCodeBadge("PRJ-2041", true), new SalespersonChip("Rui Almeida"),
             new ProjectSourceBadge(QString("portal_quote_request")), new InactiveBadge("Archived")}));
    column->addWidget(new KpiCardGrid({
        new KpiCard({.icon = Glyph::payments,
                     .label = "Revenue this month",
                     .value = "$48,210",
                     .caption = "32 orders",
                     .changePercent = 12.46}),
        new KpiCard({.icon = Glyph::receipt,
                     .label = "Outstanding",
                     .value = "$12,904",
                     .color = QColor(0xFFFB8C00),
                     .changePercent = -3.2}),
        new KpiCard({.icon = Glyph::people, .label = "New clients", .value = "17", .changePercent = 0.0}),
        new KpiCard({.icon = Glyph::schedule,
                     .label = "Avg. days to pay",
                     .value = "21",
                     .layout = KpiCardLayout::row}),
    }));
    column->addWidget(new StatsSummaryCard(
        {new StatItem({.value = "$9,320", .label = "Cash", .icon = Glyph::payments}),
         new StatItem(
             {.value = "$4,120", .label = "Payable", .icon = Glyph::receipt, .color = QColor(0xFFFFC107)}),
         new StatItem(
             {.value = "$7,845", .label = "Receivable", .icon = Glyph::analytics, .hint = "5 overdue"}),
         new StatItem({.value = "$1,204,500", .label = "Pipeline", .layout = StatItemLayout::valueTop})},
        nullptr, 0));

    auto* lower = new QWidget;
    auto* lowerRow = new QHBoxLayout(lower);
    lowerRow->setContentsMargins(0, 0, 0, 0);
    lowerRow->setSpacing(16);
    auto* totals = new QWidget;
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(0, 0, 0, 0);
    totalsColumn->addWidget(new InfoRowInline("Client", "Harbor Kitchens", Glyph::people));
    totalsColumn->addWidget(new InfoRowInline("Due", "Mar 28, 2024", Glyph::calendar));
    totalsColumn->addWidget(new DividerSectionHeader("Totals", QMargins(0, 8, 0, 0)));
    totalsColumn->addWidget(new PriceRow({.label = "Subtotal", .amount = "$8,400.00"}));
    totalsColumn->addWidget(new PriceRow({.label = "Tax", .amount = "$693.00", .icon = Glyph::receipt}));
    totalsColumn->addWidget(new PriceDivider);
    totalsColumn->addWidget(new PriceRow({.label = "Total", .amount = "$9,093.00", .total = true}));
    auto* notes = new QLabel("Template fabrication on Tuesday; install scheduled for the following week.");
    styleLabel(notes, TextRole::bodyMedium);
    notes->setWordWrap(true);
    lowerRow->addWidget(new TabbedSectionCard({{"Billing", Glyph::receipt, totals},
                                               {"Notes", Glyph::chatBubbleOutline, notes}}),
                        3);
    auto* tiles = new SettingsCard("Company", Glyph::business,
                                   {new SettingsNavTile({.icon = Glyph::business,
                                                         .title = "Company profile",
                                                         .subtitle = "Name, logo, address",
                                                         .route = "/company/edit",
                                                         .scope = SettingsScope::company}),
                                    new SettingsNavTile({.icon = Glyph::language,
                                                         .title = "Preferences",
                                                         .subtitle = "Language and theme",
                                                         .route = "/settings/preferences",
                                                         .scope = SettingsScope::personal}),
                                    new SettingsNavTile({.icon = Glyph::adminPanel,
                                                         .title = "Audit log",
                                                         .enabled = false,
                                                         .route = "/settings/audit-log"}),
                                    new SettingsNavTile({.icon = Glyph::inventory,
                                                         .title = "Modules",
                                                         .subtitle = "Choose what the team uses",
                                                         .route = "/settings/modules",
                                                         .locked = true})},
                                   SettingsScope::company);
    lowerRow->addWidget(tiles, 2);
    column->addWidget(lower);
    auto* more = new PrimaryActionRow(
        new QPushButton("Send invoice"),
        {{Glyph::contentCopy, "Duplicate", [] {}}, {Glyph::deleteOutline, "Delete", [] {}, true}});
    column->addWidget(more);
    column->addStretch(1);

    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);
    pageColumn->addWidget(new ConciergePrefillBanner);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    pageColumn->addWidget(scroll, 1);
    pageColumn->addWidget(new SaveButtonBar({.onSave = [] {}, .label = "Save invoice"}));
    return new AppGlassBackground(page);
}

QByteArray samplePhoto() {
    QImage image(900, 600, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0xFF7FB3D5));
    sky.setColorAt(1, QColor(0xFFF5CBA7));
    QPainter painter(&image);
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0xFF5D6D7E));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(450, 330), 140, 170);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void save(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name));
}

TEST(KitShowcase, CardsDialogsAndSheetsRenderInBothThemes) {
    for (Brightness brightness : {Brightness::light, Brightness::dark}) {
        AppTheme::apply(brightness == Brightness::dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        const QString theme = brightness == Brightness::dark ? "dark" : "light";
        QWidget window;
        window.resize(1440, 960);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dashboard());
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
        save(&window, QString("kit_%1_dashboard.png").arg(theme));

        // A sheet over the page, with the dialog header and a couple of choices.
        auto sheetTask = AppBottomSheet::show(&window, [](AppBottomSheet* sheet) {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 16);
            column->addWidget(new DialogHeader({.title = "Choose a client",
                                                .icon = Glyph::people,
                                                .subtitle = "Recent clients first",
                                                .onClose = [sheet] { sheet->finish(); }}));
            auto* grid = new QWidget;
            auto* gridColumn = new QVBoxLayout(grid);
            gridColumn->setContentsMargins(16, 0, 16, 0);
            gridColumn->addWidget(new CompanyAvatar({}, "acme", 24));
            gridColumn->addWidget(new GoogleSignInButton([] {}, false, "Continue with Google"));
            gridColumn->addWidget(new SocialSignInButton(
                SocialProvider::apple, "Continue with Apple", [] {}, false));
            auto* shimmerShapes = new QWidget;
            shimmerShapes->setFixedHeight(60);
            shimmerShapes->setStyleSheet("background: #9aa0a6; border-radius: 8px;");
            gridColumn->addWidget(new ShimmerLoading(shimmerShapes));
            gridColumn->addWidget(new ErrorState({.title = "Could not load clients",
                                                  .message = "Check the connection and try again.",
                                                  .onRetry = [] {},
                                                  .compact = true}));
            column->addWidget(grid);
            column->addStretch(1);
            return content;
        });
        QApplication::processEvents();
        QApplication::processEvents();
        save(&window, QString("kit_%1_sheet.png").arg(theme));
        if (auto* sheet = window.findChild<AppBottomSheet*>()) sheet->finish();
        QCoro::waitFor(std::move(sheetTask));

        UpdateInfo info;
        info.tagName = "2.4.0";
        info.body =
            "• Faster offline sync for field crews\n• Quotes show the contract check\n• Fixes in the "
            "payments list";
        info.size = 52428800;
        UpdateDialogBackend backend;
        auto* dialog = new WindowsUpdateDialog(info, false, backend, &window);
        dialog->show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        save(dialog, QString("kit_%1_update.png").arg(theme));
        delete dialog;

        auto cropTask = ImageCropScreen::show(&window, samplePhoto());
        QApplication::processEvents();
        QApplication::processEvents();
        save(&window, QString("kit_%1_crop.png").arg(theme));
        if (auto* crop = window.findChild<ImageCropScreen*>()) crop->cancel();
        QCoro::waitFor(std::move(cropTask));
    }
    AppTheme::apply(AppTheme::lightTheme());
}

}  // namespace
}  // namespace hm
