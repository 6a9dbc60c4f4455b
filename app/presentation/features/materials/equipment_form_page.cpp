#include "presentation/features/materials/equipment_form_page.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/materials_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

EquipmentFormPage::EquipmentFormPage(state::ProviderContainer& container, const QString& title,
                                     PageHandle page, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , page_(std::move(page))
    , layout_(new QVBoxLayout(this))
    , error_(new QLabel)
    , saveButton_(new QPushButton(MaterialsL10n(uiTexts()).mat(QStringLiteral("save")))) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(new PageTitleBar(title, page_.close));
    error_->setObjectName(QStringLiteral("equipmentFormError"));
    error_->setWordWrap(true);
    error_->setTextFormat(Qt::PlainText);
    styleLabel(error_, TextRole::bodyMedium, hmColors(this)[u"danger"]);
    error_->hide();
    saveButton_->setObjectName(QStringLiteral("equipmentFormSave"));
    saveButton_->setMinimumHeight(56);
    saveButton_->setProperty("hmFilled", true);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
}

EquipmentFormPage::~EquipmentFormPage() = default;

void EquipmentFormPage::setFields(const QList<QWidget*>& fields) {
    QList<QWidget*> children = fields;
    children << error_ << saveButton_;
    layout_->addWidget(new FormColumn(children, 760), 1);
}

QString EquipmentFormPage::errorText() const {
    return error_->isVisibleTo(this) ? error_->text() : QString();
}

void EquipmentFormPage::showError(const std::optional<QString>& text) {
    error_->setText(text.value_or(QString()));
    error_->setVisible(text.has_value());
}

QCoro::Task<> EquipmentFormPage::save() {
    if (saving_) co_return;
    if (const std::optional<QString> refusal = check()) {
        showError(refusal);
        co_return;
    }
    QPointer<EquipmentFormPage> self(this);
    saving_ = true;
    saveButton_->setEnabled(false);
    showError(std::nullopt);
    Json request = Json::object();
    request["client_token"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const Json fields = body();
    for (auto it = fields.begin(); it != fields.end(); ++it) request[it.key()] = it.value();
    const auto repository = container_.read(materialsRepositoryProvider());
    std::exception_ptr failure;
    try {
        co_await send(repository, std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    saving_ = false;
    saveButton_->setEnabled(true);
    if (failure) {
        showError(materialsError(failure, MaterialsL10n(uiTexts()).mat(QStringLiteral("load-error"))));
        co_return;
    }
    if (page_.close) page_.close();
}

}  // namespace hm
