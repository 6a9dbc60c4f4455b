#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <exception>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "presentation/features/notification_settings/company_notification_rules.h"

class QVBoxLayout;

namespace hm {

class SettingsRepository;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's notification rules: the defaults for its users (which channels, how many days before a
// deadline) and what its clients receive. Each change sends only what changed and shows the new value once
// the backend accepted it; one save at a time.
class CompanyNotificationSettingsScreen : public QWidget {
public:
    // `repository`: the application's settings repository when none is given.
    CompanyNotificationSettingsScreen(state::ProviderContainer& container,
                                      std::shared_ptr<SettingsRepository> repository = nullptr,
                                      QWidget* parent = nullptr);
    ~CompanyNotificationSettingsScreen() override;

    QCoro::Task<> load();
    // Sends `partial`; accepted, it is written into the held rules. Ignored while another save runs.
    QCoro::Task<> save(Json partial);
    bool isSaving() const { return saving_; }
    const std::optional<CompanyNotificationRules>& rules() const { return rules_; }

    // The label of a day relative to a due date: "Due date", "7d before", "3d after".
    static QString dueOffsetLabel(int days);

private:
    void companyChanged(const std::optional<QString>& companyId);
    void render();
    QWidget* teamDefaultsCard();
    QWidget* daysBeforeCard();
    QWidget* clientCard();

    state::ProviderContainer& container_;
    std::shared_ptr<SettingsRepository> repository_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> companyWatch_;
    std::optional<QString> companyId_;
    std::optional<CompanyNotificationRules> rules_;
    std::exception_ptr failure_;
    bool saving_ = false;
    int generation_ = 0;
};

}  // namespace hm
