#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/state/provider_subscription.h"

class QVBoxLayout;

namespace hm {

class AppFormField;
class SaveButtonBar;

namespace state {
class ProviderContainer;
}

// "/complete-name": the onboarding step that asks a new user for the name to show.
class CompleteNameScreen : public QWidget {
    Q_OBJECT
public:
    CompleteNameScreen(state::ProviderContainer& container, std::function<void(const QString&)> go,
                       QWidget* parent = nullptr);
    ~CompleteNameScreen() override;

    AppFormField* nameField() const { return name_; }
    SaveButtonBar* saveBar() const { return bar_; }
    QCoro::Task<void> submit();

private:
    void setSaving(bool saving);

    state::ProviderContainer& container_;
    std::function<void(const QString&)> go_;
    std::unique_ptr<state::ProviderSubscription> subscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AppFormField* name_ = nullptr;
    SaveButtonBar* bar_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    bool saving_ = false;
};

}  // namespace hm
