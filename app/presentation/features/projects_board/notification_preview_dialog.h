#pragma once

#include <QDialog>
#include <memory>

#include "core/state/async_value.h"
#include "data/state/crm/stage_email_state.h"

class QLabel;

namespace hm {

class HtmlPreviewWidget;

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The client e-mail a stage action would send, as the backend renders it for this job: its subject and
// its body. The body is the backend's HTML, shown with scripts, remote content and navigation off.
class NotificationPreviewDialog : public QDialog {
public:
    NotificationPreviewDialog(state::ProviderContainer& container, NotificationPreviewKey key,
                              QWidget* parent = nullptr);
    ~NotificationPreviewDialog() override;

    QLabel* subject() const { return subject_; }
    QLabel* status() const { return status_; }
    HtmlPreviewWidget* body() const { return body_; }

private:
    void showPreview(const state::AsyncValue<NotificationPreview>& preview);

    QLabel* subject_;
    QLabel* status_;
    HtmlPreviewWidget* body_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
