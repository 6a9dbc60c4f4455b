#include "presentation/features/materials/equipment_service_form.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/materials_l10n.h"

namespace hm {

EquipmentServiceForm::EquipmentServiceForm(state::ProviderContainer& container, QString equipmentId,
                                           PageHandle page, QWidget* parent)
    : EquipmentFormPage(container, MaterialsL10n(uiTexts()).mat(QStringLiteral("maintenance")),
                        std::move(page), parent)
    , equipmentId_(std::move(equipmentId))
    , due_(Clock::instance().now().toLocalTime().date())
    , picker_(&DateRangeField::calendarPicker)
    , dueButton_(new QPushButton)
    , interval_(new QLineEdit) {
    setObjectName(QStringLiteral("equipmentServiceForm"));
    dueButton_->setObjectName(QStringLiteral("equipmentServiceDue"));
    dueButton_->setMinimumHeight(56);
    connect(dueButton_, &QPushButton::clicked, this, [this] { pickDue(); });
    interval_->setObjectName(QStringLiteral("equipmentServiceInterval"));
    interval_->setPlaceholderText(MaterialsL10n(uiTexts()).mat(QStringLiteral("interval")));
    interval_->setMinimumHeight(48);
    interval_->setInputMethodHints(Qt::ImhDigitsOnly);
    setFields({dueButton_, interval_});
    setDue(due_);
}

void EquipmentServiceForm::setDue(const QDate& date) {
    due_ = date;
    dueButton_->setText(MaterialsL10n(uiTexts()).mat(QStringLiteral("maintenance-due")) + QLatin1Char(' ') +
                        mediumDateText(due_));
}

void EquipmentServiceForm::pickDue() {
    const QDate today = Clock::instance().now().toLocalTime().date();
    const std::optional<QDate> picked =
        picker_ ? picker_(this, due_, today.addDays(-1), today.addDays(3650)) : std::nullopt;
    if (picked && picked->isValid()) setDue(*picked);
}

Json EquipmentServiceForm::body() const {
    Json body = Json::object();
    body["due_on"] = calendar_day::ymd(due_).toStdString();
    bool ok = false;
    const int days = interval_->text().trimmed().toInt(&ok);
    body["interval_days"] = ok ? Json(days) : Json(nullptr);
    return body;
}

QCoro::Task<Json> EquipmentServiceForm::send(std::shared_ptr<MaterialsRepository> repository,
                                             Json body) const {
    co_return co_await repository->scheduleMaintenance(equipmentId_, std::move(body));
}

}  // namespace hm
