#include "presentation/features/materials/equipment_hours_form.h"

#include <QDoubleValidator>
#include <QLineEdit>

#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/materials_l10n.h"

namespace hm {

EquipmentHoursForm::EquipmentHoursForm(state::ProviderContainer& container, QString equipmentId,
                                       QString projectId, PageHandle page, QWidget* parent)
    : EquipmentFormPage(container, MaterialsL10n(uiTexts()).mat(QStringLiteral("log-hours")), std::move(page),
                        parent)
    , equipmentId_(std::move(equipmentId))
    , projectId_(std::move(projectId))
    , hours_(new QLineEdit(QStringLiteral("1"))) {
    setObjectName(QStringLiteral("equipmentHoursForm"));
    hours_->setObjectName(QStringLiteral("equipmentHours"));
    hours_->setPlaceholderText(MaterialsL10n(uiTexts()).mat(QStringLiteral("hours")));
    hours_->setMinimumHeight(48);
    hours_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setFields({hours_});
}

Json EquipmentHoursForm::body() const {
    Json body = Json::object();
    body["project_id"] = projectId_.toStdString();
    bool ok = false;
    const double hours = hours_->text().trimmed().toDouble(&ok);
    body["hours"] = ok ? hours : 0.0;
    body["worked_on"] = calendar_day::ymd(Clock::instance().now().toLocalTime().date()).toStdString();
    return body;
}

QCoro::Task<Json> EquipmentHoursForm::send(std::shared_ptr<MaterialsRepository> repository, Json body) const {
    co_return co_await repository->logHours(equipmentId_, std::move(body));
}

}  // namespace hm
