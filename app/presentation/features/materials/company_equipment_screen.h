#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <exception>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "presentation/shared/navigation/page_navigator.h"

class QCheckBox;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The company's machines and tools: where each is, hours logged, reminders the backend raised, and the
// company-wide switch that counts equipment hours in job cost. Opened from a job, whose id the add and
// hours forms take.
class CompanyEquipmentScreen : public QWidget {
public:
    CompanyEquipmentScreen(state::ProviderContainer& container, QString projectId, PageNavigator pages,
                           PageHandle page = {}, QWidget* parent = nullptr);
    ~CompanyEquipmentScreen() override;

    QCoro::Task<> load();
    // Asks first; nothing is sent unless the user confirms.
    QCoro::Task<> setJobCosting(bool enabled);
    QCoro::Task<> completeMaintenance(QString equipmentId, QString maintenanceId);
    void openAddForm();
    void openHoursForm(const QString& equipmentId);
    void openServiceForm(const QString& equipmentId);
    void showQr(const QString& token);
    bool isBusy() const { return busy_; }
    QCheckBox* jobCostSwitch() const { return jobCost_; }
    // Replaced by tests: the confirmation of the job-costing switch.
    std::function<QCoro::Task<bool>(QWidget*)> confirmJobCosting;

private:
    void render();
    QWidget* buildCard(const Json& item);

    state::ProviderContainer& container_;
    QString projectId_;
    PageNavigator pages_;
    QCheckBox* jobCost_;
    QVBoxLayout* listHost_;
    struct Answer;
    std::unique_ptr<Answer> answer_;
    std::exception_ptr failure_;
    bool busy_ = false;
};

}  // namespace hm
