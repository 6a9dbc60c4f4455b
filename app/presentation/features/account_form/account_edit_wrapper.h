#pragma once

#include <QWidget>
#include <memory>

#include "presentation/features/account_form/account_form_screen.h"

class QVBoxLayout;

namespace hm {

// Loads an account and shows the account form for it; a loader while it loads and a retry when it fails.
class AccountEditWrapper : public QWidget {
public:
    AccountEditWrapper(state::ProviderContainer& container, AccountNavigation navigation, QString accountId,
                       AccountFormServices services = {}, QWidget* parent = nullptr);
    ~AccountEditWrapper() override;

    AccountFormScreen* form() const { return form_; }

private:
    void show(bool force);

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    QString accountId_;
    AccountFormServices services_;
    QVBoxLayout* layout_;
    AccountFormScreen* form_ = nullptr;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
