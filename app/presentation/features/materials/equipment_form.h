#pragma once

#include <QDate>
#include <optional>

#include "presentation/common/forms/date_range_field.h"
#include "presentation/features/materials/equipment_form_page.h"

class QCheckBox;
class QLineEdit;

namespace hm {

// Adds a machine or tool, owned or rented; a rental needs the day it goes back. "On this job" places it on
// the job the equipment screen was opened from.
class EquipmentForm : public EquipmentFormPage {
public:
    EquipmentForm(state::ProviderContainer& container, QString projectId, PageHandle page,
                  QWidget* parent = nullptr);

    void setOwnership(const QString& ownership);
    void setRentalDue(std::optional<QDate> date) {
        rentalDue_ = date;
        render();
    }
    void setDatePicker(DateRangeField::DatePicker picker) { picker_ = std::move(picker); }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* costField() const { return cost_; }
    QCheckBox* onThisJob() const { return onJob_; }

protected:
    std::optional<QString> check() const override;
    Json body() const override;
    QCoro::Task<Json> send(std::shared_ptr<MaterialsRepository> repository, Json body) const override;

private:
    void render();
    void pickRentalDue();

    QString projectId_;
    QString ownership_ = QStringLiteral("owned");
    std::optional<QDate> rentalDue_;
    DateRangeField::DatePicker picker_;
    QLineEdit* name_;
    QPushButton* owned_;
    QPushButton* rented_;
    QPushButton* dueButton_;
    QLineEdit* cost_;
    QCheckBox* onJob_;
};

}  // namespace hm
