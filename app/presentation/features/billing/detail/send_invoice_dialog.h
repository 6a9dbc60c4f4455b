#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/json/json_value.h"
#include "data/models/quotes/document_template.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class ContactPickList;
class EmailCcField;
class HtmlPreviewWidget;
class LivePdfPreview;

// What the user chose in the send dialog. `sendBody` holds the PDF layouts to attach ("pdf_layouts"); empty
// for the company's default layout.
struct SendInvoiceResult {
    QString email;
    QStringList cc;
    std::optional<QString> customMessage;
    JsonValue sendBody;
};

// Who the e-mail goes to and which invoice it carries, with what the dialog reads to prepare it. The
// loaders default to the backend's e-mail preview and the local PDF builder when opened through `ask`.
struct SendInvoiceSetup {
    std::optional<QString> clientEmail;
    std::optional<QString> clientName;
    bool isResend = false;
    QString invoiceId;
    std::optional<QString> invoiceNumber;
    QList<DocumentTemplate> templates;
    QString defaultPricingMode = QStringLiteral("total_only");
    // The e-mail as the backend will send it ("subject", "html", "contacts") for the trimmed message.
    std::function<QCoro::Task<Json>(QString message)> loadEmailPreview;
    // The PDF of one layout (empty for the company's default); none when nothing was built.
    std::function<QCoro::Task<std::optional<QByteArray>>(Json layout)> buildPdf;
};

// Prepares an invoice e-mail: the address, copies, a message and up to four templates whose PDFs go with
// it, beside a preview of the e-mail and of each PDF. It sends nothing itself: the caller renders the PDFs
// and sends with what it returns.
class SendInvoiceDialog : public QDialog {
public:
    static constexpr int maxTemplates = 4;

    explicit SendInvoiceDialog(SendInvoiceSetup setup, QWidget* parent = nullptr);

    QLineEdit* toField() const { return to_; }
    EmailCcField* ccField() const { return cc_; }
    QPlainTextEdit* messageField() const { return message_; }
    QPushButton* sendButton() const { return send_; }
    ContactPickList* contactList() const { return contacts_; }
    HtmlPreviewWidget* emailPreview() const { return html_; }
    QLabel* subjectLabel() const { return subject_; }
    // The chip of each template name, in template order.
    QList<QToolButton*> presetChips() const { return chips_; }
    const QStringList& selectedNames() const { return selected_; }
    const QString& previewedName() const { return previewed_; }
    int previewTab() const { return tab_; }
    bool previewFailed() const { return previewFailed_; }
    // The choices as they stand; the To text and the message trimmed.
    SendInvoiceResult result() const;

    void togglePreset(const DocumentTemplate& documentTemplate);
    void setPreviewTab(int tab);
    // Asks for the e-mail preview when there is none, none is loading and the last one did not fail.
    QCoro::Task<> loadPreview();
    // The layout the backend and the local builder print for one template.
    static Json layoutFor(const DocumentTemplate& documentTemplate, const QString& defaultPricingMode);
    static bool isSendableAddress(const QString& text);

    // Reads the invoice templates and the PDF settings (each falls back silently) and opens the dialog.
    static QCoro::Task<std::optional<SendInvoiceResult>> ask(QWidget* context,
                                                             state::ProviderContainer& container,
                                                             SendInvoiceSetup setup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void rebuildPresets();
    void rebuildEmailPreview();
    void rebuildPdfPreview();
    void setContacts(QList<Json> contacts);
    void messageEdited();
    QCoro::Task<std::optional<QByteArray>> fetchPdf();

    SendInvoiceSetup setup_;
    QStringList ccList_;
    QStringList selected_;
    QList<std::pair<QString, JsonValue>> layouts_;
    QString previewed_;
    int tab_ = 0;
    std::optional<JsonValue> preview_;
    bool previewLoading_ = false;
    bool previewFailed_ = false;
    QString previewedMessage_;
    QList<std::pair<QString, QByteArray>> pdfCache_;

    QLineEdit* to_ = nullptr;
    QLabel* toError_ = nullptr;
    EmailCcField* cc_ = nullptr;
    QVBoxLayout* contactsHost_ = nullptr;
    ContactPickList* contacts_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QVBoxLayout* presetsHost_ = nullptr;
    QList<QToolButton*> chips_;
    QPushButton* emailTab_ = nullptr;
    QPushButton* pdfTab_ = nullptr;
    QStackedWidget* previewStack_ = nullptr;
    QStackedWidget* emailStack_ = nullptr;
    QLabel* subject_ = nullptr;
    HtmlPreviewWidget* html_ = nullptr;
    QVBoxLayout* pdfChipsHost_ = nullptr;
    LivePdfPreview* pdf_ = nullptr;
    QPushButton* send_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
