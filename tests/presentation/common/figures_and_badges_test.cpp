#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/cards/info_chip.h"
#include "presentation/common/cards/kpi_card.h"
#include "presentation/common/cards/kpi_card_grid.h"
#include "presentation/common/cards/lazy_section.h"
#include "presentation/common/cards/price_row.h"
#include "presentation/common/cards/project_source_badge.h"
#include "presentation/common/cards/stat_item.h"
#include "presentation/common/cards/stats_summary_card.h"
#include "presentation/common/cards/tabbed_section_card.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/theme/app_theme.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(KpiCard, ChangeRowShowsOneDecimalGreenFromZeroRedBelow) {
    struct Case {
        double percent;
        const char* text;
        QRgb color;
        bool up;
    };
    const Case cases[] = {{12.46, "12.5%", 0xFF2B7A48, true},
                          {-3.2, "-3.2%", 0xFFBF2E28, false},
                          {0, "0.0%", 0xFF2B7A48, true}};
    for (const Case& c : cases) {
        KpiCard card({.icon = 0xe227, .label = "Revenue", .value = "$12,000", .changePercent = c.percent});
        auto* change = test::findByName<QLabel>(&card, "KpiCardChange");
        ASSERT_TRUE(change);
        EXPECT_EQ(change->text(), c.text);
        EXPECT_EQ(KpiCard::changeColor(c.percent).rgba(), c.color);
        EXPECT_EQ(test::findByName(&card, "KpiCardTrend")->property("hmTrendUp").toBool(), c.up);
    }
    KpiCard plain({.label = "Orders", .value = "12"});
    EXPECT_EQ(test::findByName(&plain, "KpiCardChange"), nullptr);
    EXPECT_EQ(test::findByName(&plain, "KpiCardCaption"), nullptr);
}

TEST(KpiCardGrid, FourColumnsFromSixHundredPixelsTwoBelowAndEmptySlotsKeepTheirWidth) {
    QList<QWidget*> cards;
    for (int i = 0; i < 5; ++i) cards << new KpiCard({.label = QString("K%1").arg(i), .value = "1"});
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new KpiCardGrid(cards);
    layout->addWidget(grid);
    host.resize(500, 600);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(cards[4]->width(), cards[0]->width());
    host.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->rowCount(), 2);
    // The lone card of the last row keeps a quarter of the width.
    EXPECT_EQ(cards[4]->width(), cards[0]->width());
    EXPECT_NEAR(cards[0]->width(), (800 - 3 * 12) / 4, 2);
}

TEST(StatItem, WidthCapColoursAndLayouts) {
    EXPECT_EQ(StatsSummaryCard::itemWidthCap(400), 194);
    EXPECT_EQ(StatsSummaryCard::itemWidthCap(8), 0);
    EXPECT_EQ(StatsSummaryCard::itemWidthCap(700), 700);

    AppTheme::apply(AppTheme::lightTheme());
    EXPECT_EQ(StatItem({.value = "3", .label = "Late", .color = QColor(0xFFFFC107)}).drawnColor().rgba(),
              0xFFFF8F00);
    AppTheme::apply(AppTheme::darkTheme());
    EXPECT_EQ(StatItem({.value = "3", .label = "Late", .color = QColor(0xFFFFC107)}).drawnColor().rgba(),
              0xFFFFC107);
    AppTheme::apply(AppTheme::lightTheme());

    StatItem compact(
        {.value = "4 stops", .label = "Stops", .icon = 0xe55f, .layout = StatItemLayout::compact});
    EXPECT_EQ(test::findByName(&compact, "StatItemLabel"), nullptr);
    EXPECT_EQ(StatItem::layoutName(StatItemLayout::valueTop), "StatItemLayout.valueTop");

    // A long value shrinks to its width instead of wrapping.
    StatItem wide({.value = "$1,234,567,890.00", .label = "Receivable", .layout = StatItemLayout::valueTop});
    wide.resize(100, 60);
    wide.show();
    QApplication::processEvents();
    QWidget* value = test::findByName(&wide, "StatItemValue");
    ASSERT_TRUE(value);
    EXPECT_LE(value->width(), 100);
    EXPECT_GT(value->sizeHint().width(), 100);
    EXPECT_EQ(value->height(), value->sizeHint().height());
}

TEST(Badges, SourceInactiveAndChips) {
    const std::pair<std::optional<QString>, QString> sources[] = {
        {QString("portal_quote_request"), "Client Portal"},
        {QString("quote_widget"), "Estimate Widget"},
        {QString("widget_chat"), "Live Chat"},
        {QString("visualizer_widget"), "AI Visualizer"},
        {QString("manual"), ""},
        {QString(""), ""},
        {std::nullopt, ""}};
    for (const auto& [source, label] : sources) {
        ProjectSourceBadge badge(source);
        EXPECT_EQ(ProjectSourceBadge::isOnlineRequest(source), !label.isEmpty());
        auto* chip = static_cast<InfoChip*>(test::findByName(&badge, "InfoChip"));
        EXPECT_EQ(chip != nullptr, !label.isEmpty()) << source.value_or("<none>").toStdString();
        if (chip) {
            EXPECT_EQ(chip->color().rgba(), 0xFF1E5DA3);
            EXPECT_EQ(test::findByName<ElidedLabel>(chip, "InfoChipLabel")->fullText(), label);
        }
    }
    EXPECT_TRUE(InactiveBadge().toolTip().isEmpty());
    EXPECT_EQ(InactiveBadge("Left the company").toolTip(), "Left the company");
}

TEST(PriceRow, EmptyAmountShowsTheLabelAloneAndTotalsTakeThePrimaryColour) {
    PriceRow labelOnly({.label = "Discount"});
    EXPECT_EQ(test::findByName(&labelOnly, "PriceRowAmount"), nullptr);
    const PriceRowOptions total{.label = "Total", .amount = "$900.00", .total = true};
    EXPECT_EQ(PriceRow::amountWeight(total), 700);
    EXPECT_EQ(PriceRow::amountColor(total), AppTheme::current().scheme.primary);
    EXPECT_EQ(PriceRow::amountWeight({.bold = true}), 600);
    EXPECT_EQ(PriceRow::amountWeight({}), 500);
    EXPECT_EQ(PriceRow::amountColor({.total = true, .amountColor = Qt::red}), QColor(Qt::red));
}

TEST(TabbedSectionCard, SwitchesTabsClampsTheSelectionAndMovesTheSwitcherBelowSixHundred) {
    auto tabs = [](int count) {
        QList<TabbedSectionTab> list;
        for (int i = 0; i < count; ++i)
            list << TabbedSectionTab{QString("Tab %1").arg(i), 0xe8b5, new QLabel(QString("Body %1").arg(i))};
        return list;
    };
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* card = new TabbedSectionCard(tabs(3), 7);
    layout->addWidget(card);
    window.resize(800, 500);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(card->index(), 2);
    EXPECT_TRUE(card->switcherInHeader());
    EXPECT_TRUE(test::findByText(&window, "Body 2"));
    EXPECT_TRUE(test::click(card->switcher()->button(0)));
    ASSERT_TRUE(test::waitUntil([&] { return card->index() == 0; }));
    EXPECT_TRUE(test::findByText(&window, "Body 0"));
    EXPECT_FALSE(test::findByText(&window, "Body 2"));
    card->select(2);
    card->setTabs(tabs(2));
    EXPECT_EQ(card->index(), 1);
    EXPECT_TRUE(test::findByText(&window, "Body 1"));
    window.resize(599, 500);
    ASSERT_TRUE(test::waitUntil([&] { return !card->switcherInHeader(); }));
    window.resize(600, 500);
    ASSERT_TRUE(test::waitUntil([&] { return card->switcherInHeader(); }));
}

TEST(LazySection, BuildsItsChildOnlyOnceItComesIntoView) {
    QScrollArea area;
    area.resize(300, 200);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* spacer = new QWidget;
    spacer->setFixedHeight(1000);
    column->addWidget(spacer);
    int built = 0;
    auto* section = new LazySection(
        [&] {
            ++built;
            return new QLabel("Billing");
        },
        "billing");
    column->addWidget(section);
    area.setWidget(content);
    area.setWidgetResizable(true);
    area.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(section->visibilityKey(), "lazy_billing");
    EXPECT_FALSE(section->isBuilt());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    ASSERT_TRUE(test::waitUntil([&] { return section->isBuilt(); }));
    area.verticalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace hm
