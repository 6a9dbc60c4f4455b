#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class ClientFormScreen;
struct Client;

// The page behind "/clients/edit/:id": loads the client, then shows the form in edit mode.
class ClientEditWrapper : public QWidget {
public:
    // Builds the form for the loaded client.
    using FormFactory = std::function<ClientFormScreen*(const Client&)>;

    ClientEditWrapper(state::ProviderContainer& container, QString clientId, FormFactory makeForm,
                      QWidget* parent = nullptr);
    ~ClientEditWrapper() override;

    ClientFormScreen* form() const { return form_; }

private:
    void render();

    state::ProviderContainer& container_;
    QString clientId_;
    FormFactory makeForm_;
    std::shared_ptr<state::ProviderSubscription> watch_;
    QWidget* body_ = nullptr;
    ClientFormScreen* form_ = nullptr;
};

}  // namespace hm
