#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <optional>

#include "data/models/email_log.h"

class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}

// One logged e-mail: status, type, attachment count, subject, recipient and time; a click opens the mail
// (or, for a failed one with a message, its error details); "Resend" for a failed or hand-written mail the
// backend can send again.
class EmailLogTile : public QFrame {
public:
    EmailLogTile(state::ProviderContainer& container, EmailLog log, std::optional<QString> projectId,
                 std::optional<QString> clientId, QWidget* parent = nullptr);

    // The number of entries under "attachments" in the metadata; 0 without such a list.
    static int attachmentCount(const EmailLog& log);
    static bool offersResend(const EmailLog& log);
    QPushButton* resendButton() const { return resend_; }

    QCoro::Task<void> resend();
    void open();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showErrorDetails();

    state::ProviderContainer& container_;
    EmailLog log_;
    std::optional<QString> projectId_;
    std::optional<QString> clientId_;
    QPushButton* resend_ = nullptr;
};

}  // namespace hm
