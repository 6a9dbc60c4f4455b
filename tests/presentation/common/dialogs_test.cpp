#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "presentation/common/banners/info_banner.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/theme/hm_colors.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(1000, 700);
        window_.show();
    }
    ConfirmationDialog* openDialog() {
        ConfirmationDialog* found = nullptr;
        test::waitUntil([&] {
            return (found = static_cast<ConfirmationDialog*>(
                        window_.findChild<QDialog*>(QStringLiteral("ConfirmationDialog")))) &&
                   found->isVisible();
        });
        return found;
    }
    QWidget window_;
};

TEST_F(DialogTest, ConfirmCancelAndEscapeGiveTrueFalseAndNone) {
    enum class Act { confirm, cancel, escape };
    const std::pair<Act, std::optional<bool>> cases[] = {
        {Act::confirm, true}, {Act::cancel, false}, {Act::escape, std::nullopt}};
    for (const auto& [act, expected] : cases) {
        auto task = ConfirmationDialog::show(&window_,
                                             {QStringLiteral("Send quote"), QStringLiteral("Send it now?")});
        ConfirmationDialog* dialog = openDialog();
        ASSERT_TRUE(dialog);
        if (act == Act::confirm) {
            EXPECT_TRUE(test::clickText(dialog, QStringLiteral("Confirm")));
        } else if (act == Act::cancel) {
            EXPECT_TRUE(test::clickText(dialog, QStringLiteral("Cancel")));
        } else {
            test::pressKey(dialog, Qt::Key_Escape);
        }
        EXPECT_EQ(QCoro::waitFor(std::move(task)), expected);
        QApplication::processEvents();
    }
}

TEST_F(DialogTest, DeleteIsRedAndDestructiveWhileArchiveIsAmberAndOrdinary) {
    ConfirmationDialog remove(ConfirmationDialog::deleteOptions(QStringLiteral("Delete client"),
                                                                QStringLiteral("<b>Ana</b> will be removed")),
                              &window_);
    remove.setVisible(true);
    auto* icon = test::findByName<QLabel>(&remove, QStringLiteral("ConfirmationIcon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property("hmIconColor").value<QColor>().rgba(), HmFixed::kDanger);
    auto* confirm = test::findByText<QPushButton>(&remove, QStringLiteral("Delete"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->property("hmVariant").toString(), QStringLiteral("filledDanger"));
    EXPECT_EQ(test::findByName<QLabel>(&remove, QStringLiteral("ConfirmationMessage"))->textFormat(),
              Qt::PlainText);

    ConfirmationDialog archive(
        ConfirmationDialog::softDeleteOptions(QStringLiteral("Archive"), QStringLiteral("?")), &window_);
    archive.setVisible(true);
    ASSERT_TRUE(test::findByText<QPushButton>(&archive, QStringLiteral("Archive")));
    EXPECT_EQ(test::findByName<QLabel>(&archive, QStringLiteral("ConfirmationIcon"))
                  ->property("hmIconColor")
                  .value<QColor>()
                  .rgba(),
              HmFixed::kWarning);
    EXPECT_EQ(
        test::findByText<QPushButton>(&archive, QStringLiteral("Archive"))->property("hmVariant").toString(),
        QStringLiteral("filled"));
}

TEST_F(DialogTest, DetailsShowUnderWhatHappensNextInABannerOfTheDialogsType) {
    for (auto [type, banner] : {std::pair{ConfirmationDialogType::destructive, InfoBannerType::warning},
                                std::pair{ConfirmationDialogType::normal, InfoBannerType::info}}) {
        ConfirmationOptions options{QStringLiteral("Move"), QStringLiteral("Move the job?"), type};
        options.details = QStringLiteral("The crew is told.");
        ConfirmationDialog dialog(options, &window_);
        auto* info = test::findByName(&dialog, QStringLiteral("InfoBanner"));
        ASSERT_TRUE(info);
        EXPECT_EQ(test::findByName<QLabel>(info, QStringLiteral("InfoBannerTitle"))->text(),
                  QStringLiteral("What happens next"));
        EXPECT_EQ(info->styleSheet().contains(InfoBanner::accentFor(banner).name(QColor::HexArgb)), true);
    }
}

TEST_F(DialogTest, AppConfirmDialogAnswersFalseForAnythingButConfirm) {
    auto task = AppConfirmDialog::show(&window_, QStringLiteral("Disconnect"), QStringLiteral("Sure?"));
    AppConfirmDialog* dialog = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        return (dialog = static_cast<AppConfirmDialog*>(
                    window_.findChild<QDialog*>(QStringLiteral("AppConfirmDialog")))) != nullptr;
    }));
    test::pressKey(dialog, Qt::Key_Escape);
    EXPECT_FALSE(QCoro::waitFor(std::move(task)));
}

TEST_F(DialogTest, NarrowWindowsFoldTheMiddleActionsIntoAMoreMenu) {
    int pressed = -1;
    QList<DialogAction> actions;
    for (int i = 0; i < 4; ++i)
        actions << DialogAction{QStringLiteral("Action %1").arg(i), [&pressed, i] { pressed = i; }};
    actions[2].enabled = false;
    DialogActions narrow(actions, 399);
    EXPECT_EQ(narrow.foldedIndexes(), (QList<int>{1, 2}));
    auto* more = test::findByName<QToolButton>(&narrow, QStringLiteral("DialogActionsMore"));
    ASSERT_TRUE(more);
    const QList<QAction*> entries = more->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries[1]->isEnabled());
    entries[0]->trigger();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(DialogActions(actions.mid(0, 3), 400).foldedIndexes().isEmpty());
    EXPECT_TRUE(DialogActions(actions.mid(0, 2), 300).foldedIndexes().isEmpty());
}

}  // namespace
}  // namespace hm
