#include "presentation/features/project_form/default_deadline_dialog.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

class DefaultDeadlineDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<DefaultDeadlineDialog> open(std::optional<qint64> days) {
        company.id = QStringLiteral("co1");
        company.userRole = QStringLiteral("owner");
        company.defaultProjectDeadlineDays = days;
        DefaultDeadlineServices services;
        services.company = [this] { return std::optional<AuthCompany>(company); };
        services.save = [this](AuthCompany, std::optional<int> value) -> QCoro::Task<void> {
            saved.push_back(value);
            co_return;
        };
        return std::make_unique<DefaultDeadlineDialog>(services);
    }

    AuthCompany company;
    std::vector<std::optional<int>> saved;
};

TEST_F(DefaultDeadlineDialogTest, OpensOnTheCompanyDefault) {
    const struct {
        std::optional<qint64> days;
        bool noDeadline;
        QString text;
        int preset;
    } cases[] = {{30, false, "30", 3}, {10, false, "10", -1}, {std::nullopt, true, "14", -1}};
    for (const auto& c : cases) {
        auto dialog = open(c.days);
        EXPECT_EQ(dialog->noDeadline(), c.noDeadline);
        EXPECT_EQ(dialog->daysField()->text(), c.text);
        EXPECT_EQ(dialog->selectedPresetIndex(), c.preset);
    }
}

TEST_F(DefaultDeadlineDialogTest, TypingFollowsThePresetsAndOnlyOneToThreeHundredSixtyFiveIsSaved) {
    auto dialog = open(30);
    dialog->QDialog::show();
    test::typeText(dialog->daysField(), QStringLiteral("14"));
    EXPECT_EQ(dialog->selectedPresetIndex(), 1);
    test::typeText(dialog->daysField(), QStringLiteral("140"));
    EXPECT_EQ(dialog->selectedPresetIndex(), -1);
    for (const char* refused : {"0", "366", ""}) {
        dialog->daysField()->setText(QString::fromLatin1(refused));
        test::taskFailure(dialog->save());
    }
    EXPECT_TRUE(saved.empty());
    for (const char* accepted : {"1", "365"}) {
        auto again = open(30);
        again->daysField()->setText(QString::fromLatin1(accepted));
        test::taskFailure(again->save());
        EXPECT_EQ(again->result(), QDialog::Accepted);
    }
    EXPECT_EQ(saved, (std::vector<std::optional<int>>{1, 365}));
}

TEST_F(DefaultDeadlineDialogTest, NoDeadlineSavesNullWhateverTheField) {
    auto dialog = open(30);
    dialog->daysField()->setText(QStringLiteral("999"));
    dialog->noDeadlineSwitch()->setChecked(true);
    test::taskFailure(dialog->save());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved.front());
}

TEST_F(DefaultDeadlineDialogTest, WithoutTheRightToEditTheCompanyNothingIsSent) {
    auto dialog = open(30);
    company.userRole = QStringLiteral("member");
    company.userPermissions = std::map<QString, bool>{{QStringLiteral("company.edit"), false}};
    test::taskFailure(dialog->save());
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
}

}  // namespace
}  // namespace hm
