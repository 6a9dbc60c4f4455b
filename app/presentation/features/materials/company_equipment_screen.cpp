#include "presentation/features/materials/company_equipment_screen.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/actions/primary_action_row.h"
#include "presentation/common/actions/wide_row_end.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/qr/qr_code_view.h"
#include "presentation/common/states/retry_line.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/equipment_form.h"
#include "presentation/features/materials/equipment_hours_form.h"
#include "presentation/features/materials/equipment_service_form.h"
#include "presentation/features/materials/materials_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString equipmentScreenText(const char* key) {
    return MaterialsL10n(uiTexts()).mat(QString::fromLatin1(key));
}

constexpr char16_t kEquipmentQrGlyph = 0xef6b;      // qr_code_2
constexpr char16_t kEquipmentWrenchGlyph = 0xe869;  // build

FurtherAction equipmentAction(char16_t icon, const QString& label, std::function<void()> run) {
    FurtherAction action;
    action.icon = icon;
    action.label = label;
    action.run = std::move(run);
    return action;
}

QCoro::Task<bool> askJobCosting(QWidget* context) {
    ConfirmationOptions options;
    options.message = equipmentScreenText("job-cost-confirm");
    options.confirmLabel = equipmentScreenText("confirm");
    options.cancelLabel = equipmentScreenText("cancel");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, options);
    co_return answer == true;
}

}  // namespace

struct CompanyEquipmentScreen::Answer {
    std::optional<Json> data;
};

CompanyEquipmentScreen::CompanyEquipmentScreen(state::ProviderContainer& container, QString projectId,
                                               PageNavigator pages, PageHandle page, QWidget* parent)
    : QWidget(parent)
    , confirmJobCosting(&askJobCosting)
    , container_(container)
    , projectId_(std::move(projectId))
    , pages_(std::move(pages))
    , jobCost_(new QCheckBox(equipmentScreenText("job-cost")))
    , listHost_(new QVBoxLayout)
    , answer_(std::make_unique<Answer>()) {
    setObjectName(QStringLiteral("companyEquipmentScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageTitleBar(equipmentScreenText("equipment"), page.close));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(12);

    jobCost_->setObjectName(QStringLiteral("equipment-job-cost"));
    connect(jobCost_, &QCheckBox::clicked, this, [this](bool checked) {
        jobCost_->setChecked(!checked);  // the switch moves only once the change is confirmed and saved
        setJobCosting(checked);
    });
    column->addWidget(jobCost_);
    auto* help = new QLabel(equipmentScreenText("job-cost-help"));
    help->setWordWrap(true);
    styleLabel(help, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(help);
    column->addWidget(new WideRowEnd([this](QWidget* parent, QSize minimum) {
        auto* add = new QPushButton(glyphIcon(Glyph::add, 20, hmColors(this)[u"on-primary"]),
                                    equipmentScreenText("add-equipment"), parent);
        add->setObjectName(QStringLiteral("equipment-add"));
        add->setProperty("hmFilled", true);
        add->setMinimumHeight(56);
        add->setMinimumWidth(minimum.width() == QWIDGETSIZE_MAX ? 0 : minimum.width());
        connect(add, &QPushButton::clicked, this, [this] { openAddForm(); });
        return add;
    }));
    column->addLayout(listHost_);
    column->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    render();
    load();
}

CompanyEquipmentScreen::~CompanyEquipmentScreen() = default;

QCoro::Task<> CompanyEquipmentScreen::load() {
    QPointer<CompanyEquipmentScreen> self(this);
    failure_ = nullptr;
    render();
    const auto repository = container_.read(materialsRepositoryProvider());
    try {
        Json data = co_await repository->equipment();
        if (!self) co_return;
        // An answer without its list is a fault of the answer, not a load still running: say so, offer a
        // retry.
        if (!data.is_object() || !data.contains("items") || !data["items"].is_array())
            throw std::runtime_error("equipment answer without items");
        answer_->data = std::move(data);
    } catch (...) {
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    render();
}

QCoro::Task<> CompanyEquipmentScreen::setJobCosting(bool enabled) {
    if (busy_ || !answer_->data) co_return;
    QPointer<CompanyEquipmentScreen> self(this);
    bool confirmed = false;
    if (confirmJobCosting) confirmed = co_await confirmJobCosting(this);
    if (!self || !confirmed) co_return;
    busy_ = true;
    render();
    const auto repository = container_.read(materialsRepositoryProvider());
    try {
        co_await repository->setJobCosting(enabled, true);
        if (!self) co_return;
        Json updated = *answer_->data;
        updated["job_costing"] = enabled;
        answer_->data = std::move(updated);
    } catch (...) {
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    busy_ = false;
    render();
}

QCoro::Task<> CompanyEquipmentScreen::completeMaintenance(QString equipmentId, QString maintenanceId) {
    QPointer<CompanyEquipmentScreen> self(this);
    const auto repository = container_.read(materialsRepositoryProvider());
    try {
        co_await repository->completeMaintenance(equipmentId, maintenanceId);
    } catch (...) {
        // Shown where the cards stand, like a failed load, so a failure is never silent.
        if (!self) co_return;
        failure_ = std::current_exception();
        render();
        co_return;
    }
    if (self) co_await load();
}

void CompanyEquipmentScreen::openAddForm() {
    QPointer<CompanyEquipmentScreen> self(this);
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    pages_.push([container,
                 projectId](PageHandle handle) { return new EquipmentForm(*container, projectId, handle); },
                [self] {
                    if (self) self->load();
                });
}

void CompanyEquipmentScreen::openHoursForm(const QString& equipmentId) {
    QPointer<CompanyEquipmentScreen> self(this);
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    pages_.push(
        [container, equipmentId, projectId](PageHandle handle) {
            return new EquipmentHoursForm(*container, equipmentId, projectId, handle);
        },
        [self] {
            if (self) self->load();
        });
}

void CompanyEquipmentScreen::openServiceForm(const QString& equipmentId) {
    QPointer<CompanyEquipmentScreen> self(this);
    state::ProviderContainer* container = &container_;
    pages_.push([container, equipmentId](
                    PageHandle handle) { return new EquipmentServiceForm(*container, equipmentId, handle); },
                [self] {
                    if (self) self->load();
                });
}

void CompanyEquipmentScreen::showQr(const QString& token) {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("equipmentQrDialog"));
    dialog->setWindowTitle(equipmentScreenText("qr"));
    auto* layout = new QVBoxLayout(dialog);
    auto* title = new QLabel(equipmentScreenText("qr"));
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    auto* code = new QrCodeView;
    code->setObjectName(QStringLiteral("equipmentQrCode"));
    code->setFixedSize(220, 220);
    (void)code->setText(token);
    layout->addWidget(code, 0, Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(equipmentScreenText("close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    runDialog(dialog);
}

void CompanyEquipmentScreen::render() {
    clearLayoutLater(listHost_);
    const Json* data = answer_->data ? &*answer_->data : nullptr;
    jobCost_->setChecked(data && jsonMapFlag(*data, "job_costing"));
    jobCost_->setEnabled(data && !busy_);
    if (failure_) {
        addRetryLine(listHost_, {materialsError(failure_, equipmentScreenText("load-error")),
                                 equipmentScreenText("retry"), QStringLiteral("equipmentError"),
                                 QStringLiteral("equipmentRetry"), [this] { load(); }});
        return;
    }
    const bool hasItems = data && data->is_object() && data->contains("items") && (*data)["items"].is_array();
    if (!hasItems) {
        listHost_->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        return;
    }
    const Json& items = (*data)["items"];
    if (items.empty()) {
        auto* empty = new QLabel(equipmentScreenText("empty-equipment"));
        empty->setObjectName(QStringLiteral("equipmentEmpty"));
        empty->setWordWrap(true);
        listHost_->addWidget(empty);
        return;
    }
    for (const Json& item : items) listHost_->addWidget(buildCard(item));
}

QWidget* CompanyEquipmentScreen::buildCard(const Json& item) {
    const HmColors& colors = hmColors(this);
    const QString id = jsonMapText(item, "id");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("equipmentCard"));
    card->setStyleSheet(
        QStringLiteral("#equipmentCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    auto* name = new QLabel(jsonMapText(item, "name"));
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(name);
    const QString ownership = jsonMapText(item, "ownership") == u"rented" ? equipmentScreenText("rented")
                                                                          : equipmentScreenText("owned");
    const QString place = jsonMapText(item, "place");
    QString status = ownership + QStringLiteral(" · ") +
                     (place == u"returned" ? equipmentScreenText("returned")
                      : place == u"on_job" ? equipmentScreenText("on-job")
                                           : equipmentScreenText("available"));
    const QString project = jsonMapText(item, "project_title");
    if (!project.isEmpty()) status += QStringLiteral(" · ") + project;
    auto* statusLine = new QLabel(status);
    statusLine->setTextFormat(Qt::PlainText);
    styleLabel(statusLine, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(statusLine);
    for (const auto& [flag, key] : {std::pair{"rental_reminder", "return-reminder"},
                                    std::pair{"maintenance_reminder", "maintenance-reminder"}}) {
        if (!jsonMapFlag(item, flag)) continue;
        auto* reminder = new QLabel(equipmentScreenText(key));
        styleLabel(reminder, TextRole::bodyMedium, colors[u"warning"], QFont::DemiBold);
        column->addWidget(reminder);
    }
    auto* hours =
        new QLabel(equipmentScreenText("hours") + QStringLiteral(": ") + jsonMapText(item, "hours"));
    styleLabel(hours, TextRole::bodyMedium);
    column->addWidget(hours);

    auto* log = new QPushButton(equipmentScreenText("log-hours"));
    log->setObjectName(QStringLiteral("equipmentLogHours"));
    log->setMinimumSize(56, 56);
    connect(log, &QPushButton::clicked, this, [this, id] { openHoursForm(id); });
    QList<FurtherAction> further;
    further << equipmentAction(kEquipmentWrenchGlyph, equipmentScreenText("maintenance"),
                               [this, id] { openServiceForm(id); });
    const QString maintenanceId = jsonMapText(item, "maintenance_id");
    if (!maintenanceId.isEmpty())
        further << equipmentAction(Glyph::check, equipmentScreenText("complete-maintenance"),
                                   [this, id, maintenanceId] { completeMaintenance(id, maintenanceId); });
    const QString token = jsonMapText(item, "qr_token");
    further << equipmentAction(kEquipmentQrGlyph, equipmentScreenText("qr"),
                               [this, token] { showQr(token); });
    column->addWidget(new PrimaryActionRow(log, further));
    return card;
}

}  // namespace hm
