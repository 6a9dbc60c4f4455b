#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/services/update_info.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace hm {

class WindowsUpdateService;

// What the dialog needs of the self-updater; the application passes the service's own operations.
struct UpdateDialogBackend {
    using Progress = std::function<void(qint64 received, qint64 total)>;
    std::function<QCoro::Task<std::optional<QString>>(UpdateInfo, Progress)> download;
    std::function<bool(QString file, UpdateInfo release)> install;

    static UpdateDialogBackend of(WindowsUpdateService& service);
};

// Offers a newer release and carries its download and installation through. With `autoInstall` the work
// starts as soon as the dialog shows and the dialog cannot be dismissed while it runs.
class WindowsUpdateDialog : public QDialog {
public:
    WindowsUpdateDialog(UpdateInfo release, bool autoInstall, UpdateDialogBackend backend,
                        QWidget* parent = nullptr);

    using QDialog::show;
    static QCoro::Task<void> show(QWidget* context, UpdateInfo release, UpdateDialogBackend backend,
                                  bool autoInstall = false);

    bool isDownloading() const { return downloading_; }
    double progress() const { return progress_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<QString>& downloadedFile() const { return file_; }
    // "Downloading... 46%" for 0.456.
    static QString progressText(double progress);

    QCoro::Task<void> downloadAndInstall();
    void install();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void refresh();

    UpdateInfo release_;
    bool autoInstall_;
    UpdateDialogBackend backend_;
    bool started_ = false;
    bool closed_ = false;
    bool downloading_ = false;
    double progress_ = 0;
    std::optional<QString> error_;
    std::optional<QString> file_;

    QProgressBar* bar_;
    QLabel* progressLabel_;
    QLabel* errorLabel_;
    QPushButton* later_;
    QPushButton* downloadButton_;
    QPushButton* installButton_;
};

}  // namespace hm
