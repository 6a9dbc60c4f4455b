// The compose dialog's actions that wait: sending, picking and uploading files, and how it is opened.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/datasources/email_log_datasource.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/communication_logs_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_editor_widget.h"
#include "presentation/features/communication/compose_editor_pane.h"
#include "presentation/features/communication/compose_email_content.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/features/project_files/project_file_picker_dialog.h"

namespace hm {

namespace {
ComposeEmailDialog::AttachmentPicker& picker() {
    static ComposeEmailDialog::AttachmentPicker instance;
    return instance;
}

}  // namespace

void ComposeEmailDialog::setAttachmentPicker(AttachmentPicker next) {
    picker() = std::move(next);
}

std::optional<QString> ComposeEmailDialog::uploadClientId() const {
    if (request_.clientId) return request_.clientId;
    if (request_.client) return request_.client->id;
    return std::nullopt;
}

QCoro::Task<void> ComposeEmailDialog::pickAttachments() {
    QPointer<ComposeEmailDialog> self(this);
    const std::optional<QString> projectId = request_.projectId;
    const std::optional<QString> clientId = uploadClientId();
    const QList<ProjectFile> current = attachments_;
    auto chosen = picker() ? picker()(this, projectId, clientId, current)
                           : ProjectFilePickerDialog::show(this, container_, projectId, clientId, current);
    const std::optional<QList<ProjectFile>> picked = co_await std::move(chosen);
    if (!self || !picked) co_return;
    attachments_ = *picked;
    rebuildChips();
}

QCoro::Task<void> ComposeEmailDialog::handleDroppedFiles(QList<DroppedFile> files) {
    if (files.isEmpty()) co_return;
    QPointer<ComposeEmailDialog> self(this);
    uploading_ = true;
    attach_->setEnabled(false);
    QList<UploadFile> uploads;
    for (const DroppedFile& file : files) uploads.append(UploadFile{file.bytes, file.name});
    FileOwner owner;
    if (!request_.projectId) owner.clientId = uploadClientId();
    const QString projectId = request_.projectId.value_or(QString());
    const auto repository = container_.read(crmRepositoryProvider());
    std::exception_ptr error;
    QList<ProjectFile> uploaded;
    try {
        auto call = repository->uploadProjectFiles(uploads, projectId, owner);
        uploaded = co_await std::move(call);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) co_return;
    if (error) {
        SnackBarHelper::showError(this, uiText(&AppLocalizations::uploadFailed, "Failed to upload files"));
    } else {
        attachments_.append(uploaded);
        SnackBarHelper::showSuccess(this, uiTexts().filesUploaded(int(uploaded.size())));
    }
    uploading_ = false;
    attach_->setEnabled(!sending_);
    rebuildChips();
}

QCoro::Task<bool> ComposeEmailDialog::confirmMissingAttachment(QString html) {
    if (!attachments_.isEmpty() || !compose_email::mentionsAttachment(html)) co_return true;
    QPointer<ComposeEmailDialog> self(this);
    ConfirmationOptions question;
    question.title = uiText(&AppLocalizations::missingAttachmentTitle, "No file attached");
    question.message =
        uiText(&AppLocalizations::missingAttachmentMessage,
               "Your message mentions an attachment, but no file is attached. Attach one before "
               "sending?");
    question.confirmLabel = uiText(&AppLocalizations::sendAnyway, "Send anyway");
    question.cancelLabel = uiText(&AppLocalizations::attachFiles, "Attach files");
    question.icon = Glyph::attachFile;
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, std::move(question));
    const bool sendAnyway = answer.value_or(false);
    if (!sendAnyway && self) co_await pickAttachments();
    co_return sendAnyway;
}

QCoro::Task<void> ComposeEmailDialog::send() {
    if (sending_) co_return;  // a second press while the first is under way sends nothing more
    const bool recipientOk = validateRecipient();
    const bool subjectOk = validateSubject();
    if (!recipientOk || !subjectOk) co_return;
    QPointer<ComposeEmailDialog> self(this);
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    QString html;
    bool empty = true;
    if (editorPane_->isVisible()) {
        HtmlEditorWidget* editor = editorPane_->editor();
        html = co_await editor->getHtml();
        if (!self) co_return;
        empty = co_await editor->isEmpty();
        if (!self) co_return;
    }
    if (empty || html.trimmed().isEmpty()) {
        SnackBarHelper::showError(this,
                                  uiText(&AppLocalizations::emailBodyRequired, "Email body is required"));
        co_return;
    }
    const bool proceed = co_await confirmMissingAttachment(html);
    if (!self || !proceed) co_return;
    setSending(true);
    CustomEmail mail;
    mail.projectId = request_.projectId;
    mail.clientId = request_.clientId;
    mail.recipientEmail = recipient_->text().trimmed();
    mail.subject = subject_->text().trimmed();
    mail.body = html;
    for (const ProjectFile& file : attachments_) mail.attachmentIds.append(file.id);
    mail.cc = cc_;
    const auto source = container_.read(emailLogDataSourceProvider());
    std::exception_ptr error;
    try {
        co_await source->sendCustomEmail(std::move(mail));
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) co_return;  // closed meanwhile: the mail went out, but nothing here is refreshed
    if (error) {
        setSending(false);
        SnackBarHelper::showError(this, uiTexts().failedToSendEmail(friendlyErrorMessage(error)));
        co_return;
    }
    if (request_.projectId) {
        container_.invalidate(projectEmailLogsProvider(*request_.projectId));
        container_.invalidate(invoiceEmailLogsProvider(*request_.projectId));
    }
    if (request_.clientId) container_.invalidate(clientEmailLogsProvider(*request_.clientId));
    QWidget* context = parentWidget();
    accept();
    SnackBarHelper::showSuccess(context,
                                uiText(&AppLocalizations::emailSentSuccessfully, "Email sent successfully!"));
}

ComposeEmailDialog* showComposeEmailDialog(QWidget* context, state::ProviderContainer& container,
                                           ComposeEmailRequest request) {
    QString recipient;
    QString subject;
    if (request.projectId) {
        // Only a detail some view already loaded: opening the dialog starts no request of its own.
        const auto holder = projectDetailProvider(*request.projectId);
        const bool loaded = container.exists(holder) && container.read(holder).hasValue();
        if (loaded) {
            const auto detail = container.read(holder);
            const Project& project = detail.value();
            if (project.client && project.client->email) recipient = *project.client->email;
            subject = project.title ? *project.title : projectName(project);
            if (!request.client && project.client) request.client = project.client;
        }
    } else if (request.clientId) {
        if (!request.client) {
            const auto holder = clientDetailProvider(*request.clientId);
            if (container.exists(holder) && container.read(holder).hasValue())
                request.client = container.read(holder).value();
        }
        if (request.client && request.client->email) recipient = *request.client->email;
    }
    if (!request.recipient) request.recipient = recipient;
    if (!request.subject) request.subject = subject;
    auto* dialog = new ComposeEmailDialog(container, std::move(request), context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}

}  // namespace hm
