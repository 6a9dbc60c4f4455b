#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

#include "core/time/date_time.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

class SignaturePad;

// What the owner of a signature card decides. `onSave` receives the PNG data URL and the trimmed signer
// name; it throws when the signature was not stored, and the card then keeps the pad and the name.
struct CustomerSignatureCardOptions {
    std::optional<QString> signature;
    std::optional<QString> signerName;
    std::optional<DateTime> signedAt;
    std::function<QCoro::Task<>(QString dataUrl, QString customerName)> onSave;
    bool canCollect = false;
    std::optional<QString> initialCustomerName;
    bool startCapturing = false;
};

// The customer's signature of a visit: shown when stored, or captured on a pad with the signer's name and
// handed to the owner's save action. The card itself never talks to the backend.
class CustomerSignatureCard : public QFrame {
    Q_OBJECT
public:
    explicit CustomerSignatureCard(CustomerSignatureCardOptions options, QWidget* parent = nullptr);

    // The owner's new stored signature (after a save, or a reload); the view follows.
    void setStored(std::optional<QString> signature, std::optional<QString> signerName,
                   std::optional<DateTime> signedAt);
    void setCanCollect(bool canCollect);
    bool isCapturing() const { return capturing_; }
    bool isSaving() const { return saving_; }
    SignaturePad* pad() const { return pad_; }
    QLineEdit* nameField() const { return name_; }
    // Runs Save as its button does; completes when the save has ended.
    QCoro::Task<> save();

    // "03/05/2025 at 14:07" in English, day first in the other languages; the moment's own fields.
    static QString formatSignedAt(const DateTime& when);

signals:
    void viewChanged();

private:
    void rebuild();
    QWidget* buildEmpty();
    QWidget* buildCapture();
    QWidget* buildExisting();
    void resetName();
    void stopCapturing();

    CustomerSignatureCardOptions options_;
    bool capturing_ = false;
    bool saving_ = false;
    QVBoxLayout* column_;
    QWidget* view_ = nullptr;
    QWidget* captureView_ = nullptr;
    SignaturePad* pad_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace hm
