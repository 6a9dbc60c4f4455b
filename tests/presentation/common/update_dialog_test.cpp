#include <gtest/gtest.h>

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "presentation/common/dialogs/windows_update_dialog.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A self-updater whose download the test finishes by hand.
struct FakeUpdater {
    UpdateDialogBackend::Progress progress;
    std::optional<std::optional<QString>> answer;  // set to end the download
    int downloads = 0;
    QStringList installs;
    bool installSucceeds = false;

    UpdateDialogBackend backend() {
        UpdateDialogBackend b;
        b.download = [this](UpdateInfo,
                            UpdateDialogBackend::Progress report) -> QCoro::Task<std::optional<QString>> {
            ++downloads;
            progress = report;
            answer.reset();
            while (!answer) {
                QTimer timer;
                timer.start(5);
                co_await timer;
            }
            co_return std::optional<QString>(*answer);
        };
        b.install = [this](QString file, UpdateInfo) {
            installs << file;
            return installSucceeds;
        };
        return b;
    }
};

UpdateInfo release(bool withNotes = true, bool withSize = true) {
    UpdateInfo info;
    info.tagName = "2.4.0";
    if (withNotes) info.body = "Faster sync";
    if (withSize) info.size = 52428800;
    return info;
}

bool shown(QWidget* root, const char* name) {
    auto* widget = test::findByName(root, name);
    return widget && widget->isVisibleTo(root);
}

TEST(WindowsUpdateDialog, ProgressTextRoundsToWholePercent) {
    EXPECT_EQ(WindowsUpdateDialog::progressText(0.456), "Downloading... 46%");
    EXPECT_EQ(WindowsUpdateDialog::progressText(0), "Downloading... 0%");
    EXPECT_EQ(WindowsUpdateDialog::progressText(1), "Downloading... 100%");
}

TEST(WindowsUpdateDialog, AutoInstallStartsAtOnceAndCannotBeDismissedWhileDownloading) {
    FakeUpdater updater;
    WindowsUpdateDialog dialog(release(), true, updater.backend());
    dialog.show();
    ASSERT_TRUE(test::waitUntil([&] { return updater.downloads == 1; }));
    EXPECT_TRUE(dialog.isDownloading());
    EXPECT_FALSE(shown(&dialog, "UpdateLater"));
    EXPECT_FALSE(shown(&dialog, "UpdateDownload"));
    test::pressKey(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // A feed without an expected size leaves the bar at 0.
    updater.progress(300, 0);
    EXPECT_EQ(dialog.progress(), 0);
    updater.progress(456, 1000);
    EXPECT_EQ(test::findByName<QLabel>(&dialog, "UpdateProgress")->text(), "Downloading... 46%");
    updater.answer = QString("/tmp/setup.exe");
    ASSERT_TRUE(test::waitUntil([&] { return !updater.installs.isEmpty(); }));
    EXPECT_EQ(updater.installs, QStringList{"/tmp/setup.exe"});
    // The installer could not start: the error and all three buttons.
    EXPECT_EQ(dialog.error(), "Installation failed. Please try again.");
    EXPECT_TRUE(shown(&dialog, "UpdateLater"));
    EXPECT_TRUE(shown(&dialog, "UpdateInstall"));
    EXPECT_TRUE(test::click(test::findByName(&dialog, "UpdateInstall")));
    EXPECT_EQ(updater.installs.size(), 2);
}

TEST(WindowsUpdateDialog, FailedDownloadOffersTheUpdateAgain) {
    FakeUpdater updater;
    WindowsUpdateDialog dialog(release(false, false), false, updater.backend());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(updater.downloads, 0);
    // Neither notes nor size: only the version line.
    EXPECT_EQ(test::findByName<QLabel>(&dialog, "UpdateVersion")->text(), "Version 2.4.0 is available");
    EXPECT_EQ(test::findByName(&dialog, "UpdateNotes"), nullptr);
    EXPECT_EQ(test::findByName(&dialog, "UpdateSize"), nullptr);
    EXPECT_TRUE(test::click(test::findByName(&dialog, "UpdateDownload")));
    ASSERT_TRUE(test::waitUntil([&] { return updater.downloads == 1; }));
    updater.answer = std::optional<QString>();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog.isDownloading(); }));
    EXPECT_EQ(dialog.error(), "Download failed. Please try again.");
    EXPECT_TRUE(shown(&dialog, "UpdateDownload"));
    EXPECT_FALSE(shown(&dialog, "UpdateInstall"));
    EXPECT_TRUE(updater.installs.isEmpty());
}

TEST(WindowsUpdateDialog, ClosingDuringTheDownloadDropsItsOutcome) {
    FakeUpdater updater;
    auto* dialog = new WindowsUpdateDialog(release(), false, updater.backend());
    dialog->show();
    dialog->downloadAndInstall();
    ASSERT_TRUE(test::waitUntil([&] { return updater.downloads == 1; }));
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
    updater.answer = QString("/tmp/setup.exe");
    QApplication::processEvents();
    test::waitUntil([] { return false; }, 50);
    EXPECT_TRUE(updater.installs.isEmpty());
}

}  // namespace
}  // namespace hm
