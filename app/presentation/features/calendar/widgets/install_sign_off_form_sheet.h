#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <optional>

#include "data/models/project/install_sign_off.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hm {

class AppBottomSheet;
class CustomerSignatureCard;
namespace state {
class ProviderContainer;
}

// The sign-off preview document: the backend's text placed unchanged in a plain HTML5 page.
QString installSignOffPreviewHtml(const QString& bodyHtml);

// The customer accepts or rejects an installation and signs on the installer's device; everything goes in
// one request on Submit.
class InstallSignOffFormSheet : public QWidget {
    Q_OBJECT
public:
    InstallSignOffFormSheet(state::ProviderContainer& container, InstallSignOff signOff,
                            AppBottomSheet* sheet, QWidget* parent = nullptr);

    // "accepted", "rejected" or empty.
    void setDecision(const QString& decision);
    QString decision() const { return decision_; }
    void setSatisfied(bool on);
    bool satisfied() const { return satisfied_; }
    QPlainTextEdit* reasonField() const { return reason_; }
    CustomerSignatureCard* signatureCard() const { return card_; }
    // The signature the card handed over (tests set it as the card would).
    void setSignature(QString dataUrl, QString signerName);
    QCoro::Task<> submit();

private:
    void refresh();

    state::ProviderContainer& container_;
    InstallSignOff signOff_;
    AppBottomSheet* sheet_;
    QString decision_;
    bool satisfied_ = false;
    bool submitting_ = false;
    std::optional<QString> signature_;
    std::optional<QString> signerName_;
    QPushButton* acceptButton_ = nullptr;
    QPushButton* rejectButton_ = nullptr;
    QPlainTextEdit* reason_ = nullptr;
    QCheckBox* satisfiedBox_ = nullptr;
    CustomerSignatureCard* card_ = nullptr;
    QPushButton* submitButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// Yes when submitted, no when closed with its close button, none when dismissed.
QCoro::Task<std::optional<bool>> showInstallSignOffFormSheet(QWidget* view,
                                                             state::ProviderContainer& container,
                                                             InstallSignOff signOff);

}  // namespace hm
