#include "presentation/common/icons/icon_picker_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/utils/icon_names.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(IconPickerDialog, SearchReadsUnderscoresAsSpacesIgnoresCaseAndKeepsTableOrder) {
    const QStringList water = IconPickerDialog::matchingNames(QStringLiteral("water"));
    EXPECT_EQ(water, (QStringList{QStringLiteral("water_drop"), QStringLiteral("water")}));
    EXPECT_EQ(IconPickerDialog::matchingNames(QStringLiteral("Water")), water);
    EXPECT_TRUE(IconPickerDialog::matchingNames(QStringLiteral("fire place")).isEmpty());
    EXPECT_EQ(IconPickerDialog::matchingNames(QString()).size(), IconNames::all().size());
}

TEST(IconPickerDialog, RemoveShowsOnlyWithASelectionAndConfirmReturnsIt) {
    IconPickerDialog fresh(std::nullopt);
    fresh.show();
    EXPECT_FALSE(fresh.removeButton()->isVisible());
    ASSERT_TRUE(test::click(test::findByName<QWidget>(&fresh, QStringLiteral("icon_water"))));
    EXPECT_EQ(fresh.selected(), QStringLiteral("water"));
    EXPECT_TRUE(fresh.removeButton()->isVisible());
    fresh.removeButton()->click();
    EXPECT_EQ(fresh.result(), QString());

    // A stored name outside the table stays as it is.
    IconPickerDialog unknown(QStringLiteral("spaceship"));
    unknown.show();
    EXPECT_TRUE(unknown.removeButton()->isVisible());
    ASSERT_TRUE(test::clickText(&unknown, QStringLiteral("Confirm")));
    EXPECT_EQ(unknown.result(), QStringLiteral("spaceship"));

    IconPickerDialog empty(std::nullopt);
    empty.show();
    test::typeText(empty.searchField(), QStringLiteral("fire place"));
    EXPECT_NE(test::findByText(&empty, QStringLiteral("No results found")), nullptr);
    ASSERT_TRUE(test::clickText(&empty, QStringLiteral("Cancel")));
    EXPECT_FALSE(empty.result());
}

}  // namespace
}  // namespace hm
