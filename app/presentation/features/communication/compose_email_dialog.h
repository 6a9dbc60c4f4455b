#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/crm/client.h"
#include "data/models/project/project_file.h"
#include "data/models/quotes/workflow_email_template.h"
#include "presentation/common/media/dropped_file.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace hm {

namespace state {
class ProviderContainer;
}
class ComposeEditorPane;
class EmailCcField;
class HtmlPreviewWidget;

// What a caller knows when it opens the compose dialog; the dialog works out the rest.
struct ComposeEmailRequest {
    std::optional<QString> projectId;
    std::optional<Client> client;
    std::optional<QString> clientId;
    QList<ProjectFile> initialAttachments;
    QString initialBody;
    std::optional<QString> recipient;
    std::optional<QString> subject;
};

// The modal window in which a user writes a one-off e-mail to a client: recipient, copies, subject, files of
// the job or client, the body in the branded frame with a live preview. The backend sends the body alone and
// logs the mail; a sent mail refreshes the logs that show it.
class ComposeEmailDialog : public QDialog {
public:
    // Picks files of the job or client, starting from the chosen ones; none when cancelled.
    using AttachmentPicker = std::function<QCoro::Task<std::optional<QList<ProjectFile>>>(
        QWidget* parent, std::optional<QString> projectId, std::optional<QString> clientId,
        QList<ProjectFile> chosen)>;
    // Tests put their own picker here; an empty one restores the picker over the stored files.
    static void setAttachmentPicker(AttachmentPicker picker);

    ComposeEmailDialog(state::ProviderContainer& container, ComposeEmailRequest request, QWidget* parent);
    ~ComposeEmailDialog() override;

    static constexpr int kWideContent = 760;
    static constexpr int kPreviewDelayMs = 350;

    QLineEdit* recipientField() const { return recipient_; }
    QLineEdit* subjectField() const { return subject_; }
    EmailCcField* ccField() const { return ccField_; }
    ComposeEditorPane* editorPane() const { return editorPane_; }
    HtmlPreviewWidget* preview() const { return preview_; }
    QPushButton* sendButton() const { return send_; }
    const QString& previewHtml() const { return previewHtml_; }
    const QList<ProjectFile>& attachments() const { return attachments_; }
    const QStringList& cc() const { return cc_; }
    bool isSending() const { return sending_; }
    bool isWide() const { return wide_; }

    QCoro::Task<void> send();
    QCoro::Task<void> pickAttachments();
    QCoro::Task<void> handleDroppedFiles(QList<DroppedFile> files);
    void applyTemplate(const WorkflowEmailTemplate& chosen, const QString& subject, const QString& body);
    // The editor reported a new body: the preview follows after a pause in typing.
    void bodyChanged(const QString& html);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFields();
    QWidget* buildAttachmentsRow();
    QWidget* buildPreviewPane();
    QWidget* buildButtons();
    void receiveWrapper(const QString& wrapper);
    void setPreview(const QString& html);
    void rebuildChips();
    void setCc(QStringList cc);
    void layoutPanes();
    void setSending(bool sending);
    bool validateRecipient();
    bool validateSubject();
    QCoro::Task<bool> confirmMissingAttachment(QString html);
    std::optional<QString> uploadClientId() const;

    state::ProviderContainer& container_;
    ComposeEmailRequest request_;
    std::optional<QString> wrapper_;
    QString body_;
    QString previewHtml_;
    QList<ProjectFile> attachments_;
    QStringList cc_;
    bool sending_ = false;
    bool uploading_ = false;
    bool previewToggled_ = false;
    bool wide_ = true;

    QTimer* previewTimer_;
    QLineEdit* recipient_ = nullptr;
    QLabel* recipientError_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QLabel* subjectError_ = nullptr;
    QAction* templateMark_ = nullptr;
    EmailCcField* ccField_ = nullptr;
    QPushButton* attach_ = nullptr;
    QWidget* chips_ = nullptr;
    ComposeEditorPane* editorPane_ = nullptr;
    QWidget* previewPane_ = nullptr;
    HtmlPreviewWidget* preview_ = nullptr;
    QWidget* panes_ = nullptr;
    QToolButton* toggle_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* send_ = nullptr;
};

// Works out the starting recipient, subject and client from the job's or client's loaded detail, then opens
// the dialog and returns at once. An explicit recipient or subject (even empty) wins over the defaults.
ComposeEmailDialog* showComposeEmailDialog(QWidget* context, state::ProviderContainer& container,
                                           ComposeEmailRequest request);

}  // namespace hm
