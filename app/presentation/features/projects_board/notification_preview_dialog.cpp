#include "presentation/features/projects_board/notification_preview_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

NotificationPreviewDialog::NotificationPreviewDialog(state::ProviderContainer& container,
                                                     NotificationPreviewKey key, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("NotificationPreviewDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(t.previewNotification());
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);
    auto* title = new QLabel(t.previewNotification(), this);
    styleLabel(title, TextRole::titleMedium, colors[u"ink"], 600);
    layout->addWidget(title);
    subject_ = new QLabel(this);
    subject_->setObjectName(QStringLiteral("notificationPreviewSubject"));
    subject_->setWordWrap(true);
    styleLabel(subject_, TextRole::bodyMedium, colors[u"ink"], 600);
    layout->addWidget(subject_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("notificationPreviewStatus"));
    status_->setWordWrap(true);
    styleLabel(status_, TextRole::bodySmall, colors[u"muted"]);
    layout->addWidget(status_);
    body_ = new HtmlPreviewWidget(this);
    layout->addWidget(body_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    watch_ = std::make_unique<state::ProviderSubscription>(container.listen(
        notificationPreviewProvider(key),
        [this](const state::AsyncValue<NotificationPreview>& preview) { showPreview(preview); }, true));
}

NotificationPreviewDialog::~NotificationPreviewDialog() {
    if (watch_) watch_->close();
}

void NotificationPreviewDialog::showPreview(const state::AsyncValue<NotificationPreview>& preview) {
    const AppLocalizations& t = uiTexts();
    if (preview.hasError() && !preview.hasValue()) {
        status_->setText(friendlyErrorMessage(preview.error()));
        status_->show();
        body_->setHtml(QString());
        return;
    }
    if (!preview.hasValue()) {
        status_->setText(t.loadingPreview());
        status_->show();
        return;
    }
    try {
        const std::optional<QString> subject = preview.value().emailSubject();
        subject_->setText(subject ? t.emailSubject() + QStringLiteral(": ") + *subject : QString());
        body_->setHtml(preview.value().emailHtml().value_or(QString()));
        status_->hide();
    } catch (const std::exception& error) {
        // A channel of the wrong shape is the backend's fault; the dialog says so instead of closing.
        status_->setText(friendlyErrorMessage(error));
        status_->show();
    }
}

}  // namespace hm
