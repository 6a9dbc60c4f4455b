#pragma once

#include <QDate>

#include "presentation/common/forms/date_range_field.h"
#include "presentation/features/materials/equipment_form_page.h"

class QLineEdit;

namespace hm {

// Schedules the next service of one machine, optionally repeating every so many days.
class EquipmentServiceForm : public EquipmentFormPage {
public:
    EquipmentServiceForm(state::ProviderContainer& container, QString equipmentId, PageHandle page,
                         QWidget* parent = nullptr);
    void setDue(const QDate& date);
    void setDatePicker(DateRangeField::DatePicker picker) { picker_ = std::move(picker); }
    QLineEdit* intervalField() const { return interval_; }

protected:
    Json body() const override;
    QCoro::Task<Json> send(std::shared_ptr<MaterialsRepository> repository, Json body) const override;

private:
    void pickDue();

    QString equipmentId_;
    QDate due_;
    DateRangeField::DatePicker picker_;
    QPushButton* dueButton_;
    QLineEdit* interval_;
};

}  // namespace hm
