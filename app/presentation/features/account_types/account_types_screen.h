#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/crm/account_type_item.h"

class QVBoxLayout;
class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's account types: the built-in ones (read only) and the company's own, which can be added,
// renamed, switched off and deleted. The screen shows what the types holder publishes after each change.
class AccountTypesScreen : public QWidget {
public:
    // Asks for a type name: the trimmed text, or none when cancelled. Replaceable so tests can answer.
    using NameAsker =
        std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& initial)>;
    // Asks to confirm a delete. Replaceable so tests can answer.
    using Confirmer = std::function<QCoro::Task<bool>(QWidget* parent)>;

    explicit AccountTypesScreen(state::ProviderContainer& container, QWidget* parent = nullptr);
    ~AccountTypesScreen() override;

    static void setNameAsker(NameAsker asker);
    static void setConfirmer(Confirmer confirmer);

    QCoro::Task<> addType();
    QCoro::Task<> renameType(AccountTypeItem type);
    QCoro::Task<> toggleActive(AccountTypeItem type);
    QCoro::Task<> deleteType(AccountTypeItem type);

private:
    void render();
    QWidget* customTile(const AccountTypeItem& type);
    // Runs one change and reports its outcome while the screen is shown.
    QCoro::Task<> run(std::function<QCoro::Task<>()> change, bool announce, QString success);

    state::ProviderContainer& container_;
    QVBoxLayout* body_;
    QPushButton* addButton_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
