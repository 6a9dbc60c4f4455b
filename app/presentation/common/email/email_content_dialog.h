#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/email_log.h"

class QStackedLayout;

namespace hm {

// One sent e-mail of the e-mail history: recipient, subject, attachments and the body as sent. The full
// e-mail is loaded once when the dialog opens.
class EmailContentDialog : public QDialog {
public:
    using QDialog::show;
    using LoadDetail = std::function<QCoro::Task<EmailLog>(QString id)>;

    EmailContentDialog(EmailLog log, LoadDetail loadDetail, QWidget* parent);

    static QCoro::Task<void> show(QWidget* context, EmailLog log, LoadDetail loadDetail);
    // The names under "attachments" of the detail's metadata (the list entry's when the detail has none):
    // map entries with a non-empty "name", in order.
    static QStringList attachmentNames(const std::optional<JsonValue>& detailMetadata,
                                       const std::optional<JsonValue>& entryMetadata);

    bool isLoading() const { return loading_; }

private:
    QCoro::Task<void> fetchDetail();
    void showError(const QString& text);
    void showDetail(const EmailLog& detail);
    void replaceContent(QWidget* content);

    EmailLog log_;
    LoadDetail load_;
    bool loading_ = true;
    QWidget* content_ = nullptr;
};

}  // namespace hm
