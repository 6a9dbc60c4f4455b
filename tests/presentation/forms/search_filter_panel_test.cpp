#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "presentation/common/forms/search_filter_panel.h"

namespace hm {
namespace {

TEST(SearchFilterPanelTest, FiltersFoldOnlyOnNarrowWindows) {
    SearchFilterPanel bare({.hint = QStringLiteral("Search clients")});
    for (int width : {320, 599, 600, 1200}) {
        bare.applyWidth(width);
        EXPECT_TRUE(bare.toggle()->isHidden()) << width;
    }

    int taps = 0;
    SearchFilterPanelOptions options;
    options.filters = {SearchFilterPanel::filterChip(
        QStringLiteral("Active"), [&] { ++taps; }, true)};
    options.extraFilters = new QLabel(QStringLiteral("dates"));
    SearchFilterPanel panel(options);
    panel.applyWidth(599);
    EXPECT_FALSE(panel.toggle()->isHidden());
    EXPECT_FALSE(panel.filtersShown());
    panel.toggle()->click();
    EXPECT_TRUE(panel.filtersShown());
    panel.applyWidth(600);
    EXPECT_TRUE(panel.toggle()->isHidden());
    EXPECT_TRUE(panel.filtersShown());
    panel.applyWidth(400);  // the expanded flag was kept for the narrow window
    EXPECT_TRUE(panel.filtersShown());

    auto* chip = static_cast<QPushButton*>(options.filters.first());
    chip->click();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(chip->isChecked());  // the screen, not the chip, decides the new state
}

TEST(SearchFilterPanelTest, EveryEditOfTheSearchLineIsReported) {
    QStringList reported;
    SearchFilterPanelOptions options;
    options.onChanged = [&](const QString& text) { reported << text; };
    SearchFilterPanel panel(options);
    panel.searchLine()->insert(QStringLiteral("a"));
    panel.searchLine()->insert(QStringLiteral("b"));
    EXPECT_EQ(reported, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
}

}  // namespace
}  // namespace hm
