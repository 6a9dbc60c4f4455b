#include "presentation/common/dialogs/windows_update_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "core/services/windows_update_service.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

UpdateDialogBackend UpdateDialogBackend::of(WindowsUpdateService& service) {
    UpdateDialogBackend backend;
    backend.download = [&service](UpdateInfo info, Progress progress) {
        return service.downloadUpdate(info, std::move(progress));
    };
    backend.install = [&service](QString file, UpdateInfo release) {
        return service.installUpdate(file, release);
    };
    return backend;
}

QString WindowsUpdateDialog::progressText(double progress) {
    const QString percent = QString::number(std::lround(progress * 100));
    return uiText([&](const AppLocalizations& l) { return l.downloadingUpdate(percent); },
                  "Downloading... %1%")
        .replace(QStringLiteral("%1"), percent);
}

WindowsUpdateDialog::WindowsUpdateDialog(UpdateInfo release, bool autoInstall, UpdateDialogBackend backend,
                                         QWidget* parent)
    : QDialog(parent), release_(std::move(release)), autoInstall_(autoInstall), backend_(std::move(backend)) {
    setObjectName(QStringLiteral("WindowsUpdateDialog"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString title = uiText(&AppLocalizations::updateAvailable, "Update Available");
    setWindowTitle(title);
    const int windowWidth = parent ? parent->window()->width() : 1024;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::systemUpdate, 28, scheme.primary));
    titleRow->addWidget(icon);
    auto* heading = new QLabel(title, this);
    styleLabel(heading, TextRole::headlineSmall);
    titleRow->addWidget(heading, 1);
    column->addLayout(titleRow);

    auto* content = new QWidget(this);
    content->setFixedWidth(windowWidth >= 600 ? 520 : 400);
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(8);
    auto* version = new QLabel(
        uiText([&](const AppLocalizations& l) { return l.updateVersionAvailable(release_.tagName); },
               "Version %1 is available")
            .replace(QStringLiteral("%1"), release_.tagName),
        content);
    version->setObjectName(QStringLiteral("UpdateVersion"));
    styleLabel(version, TextRole::bodyLarge);
    body->addWidget(version);
    if (release_.body && !release_.body->isEmpty()) {
        auto* notesTitle = new QLabel(uiText(&AppLocalizations::releaseNotes, "What's New"), content);
        notesTitle->setObjectName(QStringLiteral("UpdateNotesTitle"));
        styleLabel(notesTitle, TextRole::titleSmall, {}, 600);
        body->addWidget(notesTitle);
        auto* scroll = new QScrollArea(content);
        scroll->setObjectName(QStringLiteral("UpdateNotes"));
        scroll->setWidgetResizable(true);
        scroll->setMaximumHeight(150);
        auto* notes = new QLabel(*release_.body);
        styleLabel(notes, TextRole::bodySmall);
        notes->setWordWrap(true);
        notes->setContentsMargins(12, 12, 12, 12);
        notes->setAutoFillBackground(true);
        notes->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                 .arg(AppColors::css(scheme.surfaceContainerHighest))
                                 .arg(scaledRadius(this, 8)));
        scroll->setWidget(notes);
        body->addWidget(scroll);
    }
    if (release_.size) {
        auto* size = new QLabel(
            uiText([&](const AppLocalizations& l) { return l.downloadSize(release_.fileSizeFormatted()); },
                   "Download size: %1")
                .replace(QStringLiteral("%1"), release_.fileSizeFormatted()),
            content);
        size->setObjectName(QStringLiteral("UpdateSize"));
        styleLabel(size, TextRole::bodySmall, scheme.onSurfaceVariant);
        body->addWidget(size);
    }
    bar_ = new QProgressBar(content);
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    body->addWidget(bar_);
    progressLabel_ = new QLabel(content);
    progressLabel_->setObjectName(QStringLiteral("UpdateProgress"));
    styleLabel(progressLabel_, TextRole::bodySmall);
    body->addWidget(progressLabel_);
    errorLabel_ = new QLabel(content);
    errorLabel_->setObjectName(QStringLiteral("UpdateError"));
    styleLabel(errorLabel_, TextRole::bodyMedium, scheme.error);
    errorLabel_->setWordWrap(true);
    body->addWidget(errorLabel_);
    column->addWidget(content);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(16);
    actions->addStretch(1);
    later_ = new QPushButton(uiText(&AppLocalizations::later, "Later"), this);
    later_->setObjectName(QStringLiteral("UpdateLater"));
    later_->setProperty("hmVariant", QStringLiteral("text"));
    connect(later_, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    // "&" on a button would mark a keyboard shortcut instead of showing.
    const QString downloadLabel = uiText(&AppLocalizations::downloadAndInstall, "Download & Install")
                                      .replace(QLatin1Char('&'), QLatin1String("&&"));
    downloadButton_ = new QPushButton(glyphIcon(Glyph::download, 18, scheme.onPrimary), downloadLabel, this);
    downloadButton_->setObjectName(QStringLiteral("UpdateDownload"));
    connect(downloadButton_, &QPushButton::clicked, this, [this] { downloadAndInstall(); });
    installButton_ = new QPushButton(glyphIcon(Glyph::installDesktop, 18, scheme.onPrimary),
                                     uiText(&AppLocalizations::install, "Install"), this);
    installButton_->setObjectName(QStringLiteral("UpdateInstall"));
    connect(installButton_, &QPushButton::clicked, this, [this] { install(); });
    actions->addWidget(later_);
    actions->addWidget(downloadButton_);
    actions->addWidget(installButton_);
    column->addLayout(actions);
    refresh();
}

void WindowsUpdateDialog::refresh() {
    bar_->setVisible(downloading_);
    progressLabel_->setVisible(downloading_);
    bar_->setValue(static_cast<int>(std::lround(progress_ * 1000)));
    progressLabel_->setText(progressText(progress_));
    errorLabel_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
    later_->setVisible(!downloading_);
    downloadButton_->setVisible(!downloading_);
    installButton_->setVisible(file_.has_value());
}

void WindowsUpdateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (autoInstall_ && !started_) {
        started_ = true;
        downloadAndInstall();
    }
}

QCoro::Task<void> WindowsUpdateDialog::downloadAndInstall() {
    started_ = true;
    downloading_ = true;
    error_.reset();
    progress_ = 0;
    refresh();
    QPointer<WindowsUpdateDialog> self(this);
    // A named function type: a lambda's own type may not live in the coroutine frame.
    UpdateDialogBackend::Progress progress = [self](qint64 received, qint64 total) {
        if (!self || self->closed_ || total <= 0) return;
        self->progress_ = static_cast<double>(received) / static_cast<double>(total);
        self->refresh();
    };
    UpdateInfo release = release_;
    UpdateDialogBackend backend = backend_;
    std::optional<QString> file;
    if (backend.download) file = co_await backend.download(release, progress);
    // A closed dialog drops the outcome: nothing may install behind the user's back.
    if (!self || self->closed_) co_return;
    downloading_ = false;
    if (!file) {
        error_ = uiText(&AppLocalizations::downloadFailed, "Download failed. Please try again.");
        refresh();
        co_return;
    }
    file_ = file;
    refresh();
    install();
}

void WindowsUpdateDialog::install() {
    if (!file_) return;
    const bool ok = backend_.install ? backend_.install(*file_, release_) : false;
    if (!ok && !closed_) {
        error_ = uiText(&AppLocalizations::installFailed, "Installation failed. Please try again.");
        refresh();
    }
}

void WindowsUpdateDialog::reject() {
    // Escape and the window's close button stand for a tap outside.
    if (autoInstall_) return;
    QDialog::reject();
}

void WindowsUpdateDialog::done(int result) {
    closed_ = true;
    QDialog::done(result);
}

QCoro::Task<void> WindowsUpdateDialog::show(QWidget* context, UpdateInfo release, UpdateDialogBackend backend,
                                            bool autoInstall) {
    auto* dialog = new WindowsUpdateDialog(std::move(release), autoInstall, std::move(backend),
                                           context ? context->window() : nullptr);
    co_await runDialog(dialog);
}

}  // namespace hm
