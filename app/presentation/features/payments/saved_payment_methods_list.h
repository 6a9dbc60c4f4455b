#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/integration/qb_payment_token.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// A client's saved cards and bank accounts as a single choice. Methods that cannot be used (expired,
// unverified) are shown greyed with their status and can never be picked. Adds, deletes or defaults nothing.
class SavedPaymentMethodsList : public QWidget {
public:
    SavedPaymentMethodsList(state::ProviderContainer& container, QString clientId,
                            std::optional<QString> selectedId,
                            std::function<void(const QbPaymentToken&)> onSelected, QWidget* parent = nullptr);
    ~SavedPaymentMethodsList() override;

    void setSelectedId(std::optional<QString> id);
    // Picks the method with that id when it can be used; false otherwise.
    bool pick(const QString& id);
    const std::vector<QbPaymentToken>& methods() const { return methods_; }

private:
    void render();

    state::ProviderContainer& container_;
    QString clientId_;
    std::optional<QString> selectedId_;
    std::function<void(const QbPaymentToken&)> onSelected_;
    std::vector<QbPaymentToken> methods_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
