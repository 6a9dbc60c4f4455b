#pragma once

#include <QCoro/QCoroTask>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

namespace state {
class ProviderContainer;
}

// Links a document imported from QuickBooks without a job (an "invoice", "payment" or "quote") to one of its
// client's jobs; afterwards the button stays done.
class QuickBooksAssociateProjectButton : public QPushButton {
public:
    // Returns the chosen job's id, or none when the user left the picker.
    using PickProject =
        std::function<QCoro::Task<std::optional<QString>>(QWidget* context, QString clientId)>;

    QuickBooksAssociateProjectButton(state::ProviderContainer& container, QString entityType,
                                     QString entityId, QString clientId, PickProject pickProject = {},
                                     QWidget* parent = nullptr);

    QCoro::Task<> run();
    bool associated() const { return associated_; }
    // Called after a successful link, so that the page can read the document again.
    void onAssociated(std::function<void()> callback) { onAssociated_ = std::move(callback); }

private:
    void refresh();

    state::ProviderContainer& container_;
    QString entityType_;
    QString entityId_;
    QString clientId_;
    PickProject pickProject_;
    std::function<void()> onAssociated_;
    bool busy_ = false;
    bool associated_ = false;
};

}  // namespace hm
