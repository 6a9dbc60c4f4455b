#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QStringList>
#include <optional>

#include "data/json/json_value.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hm {

// What the user chose in the send dialog. `sendBody` holds the PDF layouts to attach ("pdf_layouts"); empty
// for the company's default layout.
struct SendInvoiceResult {
    QString email;
    QStringList cc;
    std::optional<QString> customMessage;
    JsonValue sendBody;
};

// Prepares an invoice e-mail: the address, copies and a message. It sends nothing itself: the caller renders
// the PDFs and sends with what it returns.
class SendInvoiceDialog : public QDialog {
public:
    SendInvoiceDialog(std::optional<QString> clientEmail, std::optional<QString> clientName, bool isResend,
                      QWidget* parent = nullptr);

    QLineEdit* toField() const { return to_; }
    QLineEdit* ccField() const { return cc_; }
    QPlainTextEdit* messageField() const { return message_; }
    QPushButton* sendButton() const { return send_; }
    // The choices as they stand; the To text and the message trimmed, blank copies dropped.
    SendInvoiceResult result() const;

    static bool isSendableAddress(const QString& text);
    static QCoro::Task<std::optional<SendInvoiceResult>> ask(QWidget* context,
                                                             std::optional<QString> clientEmail,
                                                             std::optional<QString> clientName,
                                                             bool isResend);

private:
    void refresh();

    QLineEdit* to_ = nullptr;
    QLabel* toError_ = nullptr;
    QLineEdit* cc_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QPushButton* send_ = nullptr;
};

}  // namespace hm
