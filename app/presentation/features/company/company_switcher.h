#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/state/notifier_provider.h"
#include "data/models/team_invitation.h"

namespace hm {

class AuthNotifier;

namespace state {
class ProviderContainer;
}

// The rows of the company switcher: one per company of the user (the current one marked and not
// choosable), then "Create new company". Picking reports the company id, or kNewCompany.
class CompanySwitcherList : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNewCompany = "new";

    CompanySwitcherList(const QList<UserCompany>& companies, std::function<void(const QString&)> onPick,
                        QWidget* parent = nullptr);
};

// Opens the switcher sheet over `context` with the user's companies. Another company becomes the current
// one (then the signed-in user is reloaded and the app starts again from Today); "Create new company" opens
// the wizard for an additional company. Failures are shown where the sheet was opened.
QCoro::Task<void> showCompanySwitcher(QWidget* context, state::ProviderContainer& container,
                                      std::function<void(const QString&)> go,
                                      const state::NotifierProvider<AuthNotifier>* auth = nullptr);

}  // namespace hm
