#pragma once

#include "presentation/features/materials/equipment_form_page.h"

class QLineEdit;

namespace hm {

// Logs the hours one machine worked today, booked on the job the equipment screen was opened from.
class EquipmentHoursForm : public EquipmentFormPage {
public:
    EquipmentHoursForm(state::ProviderContainer& container, QString equipmentId, QString projectId,
                       PageHandle page, QWidget* parent = nullptr);
    QLineEdit* hoursField() const { return hours_; }

protected:
    Json body() const override;
    QCoro::Task<Json> send(std::shared_ptr<MaterialsRepository> repository, Json body) const override;

private:
    QString equipmentId_;
    QString projectId_;
    QLineEdit* hours_;
};

}  // namespace hm
