#include "presentation/features/materials/equipment_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/materials_l10n.h"

namespace hm {
namespace {

QString equipmentText(const char* key) {
    return MaterialsL10n(uiTexts()).mat(QString::fromLatin1(key));
}

}  // namespace

EquipmentForm::EquipmentForm(state::ProviderContainer& container, QString projectId, PageHandle page,
                             QWidget* parent)
    : EquipmentFormPage(container, equipmentText("add-equipment"), std::move(page), parent)
    , projectId_(std::move(projectId))
    , picker_(&DateRangeField::calendarPicker)
    , name_(new QLineEdit)
    , owned_(new QPushButton)
    , rented_(new QPushButton)
    , dueButton_(new QPushButton)
    , cost_(new QLineEdit)
    , onJob_(new QCheckBox(equipmentText("on-this-job"))) {
    setObjectName(QStringLiteral("equipmentForm"));
    name_->setObjectName(QStringLiteral("equipmentName"));
    name_->setPlaceholderText(equipmentText("name"));
    name_->setMinimumHeight(48);
    auto* ownership = new QWidget;
    auto* row = new QHBoxLayout(ownership);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QPushButton* button : {owned_, rented_}) {
        button->setMinimumHeight(56);
        row->addWidget(button, 1);
    }
    owned_->setObjectName(QStringLiteral("equipmentOwned"));
    rented_->setObjectName(QStringLiteral("equipmentRented"));
    connect(owned_, &QPushButton::clicked, this, [this] { setOwnership(QStringLiteral("owned")); });
    connect(rented_, &QPushButton::clicked, this, [this] { setOwnership(QStringLiteral("rented")); });
    dueButton_->setObjectName(QStringLiteral("equipmentRentalDue"));
    dueButton_->setMinimumHeight(56);
    connect(dueButton_, &QPushButton::clicked, this, [this] { pickRentalDue(); });
    cost_->setObjectName(QStringLiteral("equipmentHourlyCost"));
    cost_->setPlaceholderText(equipmentText("hourly-cost"));
    cost_->setMinimumHeight(48);
    cost_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    cost_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), cost_));
    onJob_->setObjectName(QStringLiteral("equipmentOnThisJob"));
    onJob_->setChecked(true);
    onJob_->setMinimumHeight(48);
    setFields({name_, ownership, dueButton_, cost_, onJob_});
    render();
}

void EquipmentForm::setOwnership(const QString& ownership) {
    ownership_ = ownership;
    render();
}

void EquipmentForm::render() {
    const QString mark = QStringLiteral("● ");
    owned_->setText((ownership_ == u"owned" ? mark : QString()) + equipmentText("owned"));
    rented_->setText((ownership_ == u"rented" ? mark : QString()) + equipmentText("rented"));
    dueButton_->setVisible(ownership_ == u"rented");
    dueButton_->setText(rentalDue_
                            ? equipmentText("rental-due") + QLatin1Char(' ') + mediumDateText(*rentalDue_)
                            : equipmentText("rental-due"));
}

void EquipmentForm::pickRentalDue() {
    const QDate today = Clock::instance().now().toLocalTime().date();
    const std::optional<QDate> picked =
        picker_ ? picker_(this, rentalDue_.value_or(today), today.addDays(-30), today.addDays(3650))
                : std::nullopt;
    if (picked && picked->isValid()) setRentalDue(*picked);
}

std::optional<QString> EquipmentForm::check() const {
    if (ownership_ == u"rented" && !rentalDue_) return equipmentText("rental-needs-date");
    return std::nullopt;
}

Json EquipmentForm::body() const {
    Json body = Json::object();
    body["name"] = name_->text().trimmed().toStdString();
    body["ownership"] = ownership_.toStdString();
    bool ok = false;
    const double cost = cost_->text().trimmed().toDouble(&ok);
    body["hourly_cost"] = ok ? Json(cost) : Json(nullptr);
    // A return date belongs to a rental only: one picked before switching back to owned is not sent.
    body["rental_due_on"] = ownership_ == u"rented" && rentalDue_
                                ? Json(calendar_day::ymd(*rentalDue_).toStdString())
                                : Json(nullptr);
    body["project_id"] =
        onJob_->isChecked() && !projectId_.isEmpty() ? Json(projectId_.toStdString()) : Json(nullptr);
    return body;
}

QCoro::Task<Json> EquipmentForm::send(std::shared_ptr<MaterialsRepository> repository, Json body) const {
    co_return co_await repository->saveEquipment(std::move(body));
}

}  // namespace hm
