#include "presentation/features/crew_time/time_policy_sheet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"
#include "l10n/time_l10n.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kDefaultFenceRadius = 150;

QString policyText(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    if (it->is_number()) return QString::number(it->get<double>());
    return QString::fromStdString(it->dump());
}

bool policyFlag(const Json& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

QCheckBox* policySwitch(const QString& key, const QString& title, const QString& help, QVBoxLayout* column,
                        QWidget* parent) {
    auto* toggle = new QCheckBox(title, parent);
    toggle->setObjectName(key);
    toggle->setMinimumHeight(36);
    column->addWidget(toggle);
    if (!help.isEmpty()) {
        auto* hint = new QLabel(help, parent);
        hint->setWordWrap(true);
        hint->setContentsMargins(28, 0, 0, 0);
        styleLabel(hint, TextRole::bodySmall, hmColors(parent)[u"muted"]);
        column->addWidget(hint);
    }
    return toggle;
}

QLineEdit* policyField(const QString& key, const QString& label, QVBoxLayout* column, QWidget* parent) {
    auto* caption = new QLabel(label, parent);
    styleLabel(caption, TextRole::labelMedium, hmColors(parent)[u"muted"]);
    column->addWidget(caption);
    auto* field = new QLineEdit(parent);
    field->setObjectName(key);
    field->setMinimumHeight(40);
    column->addWidget(field);
    return field;
}

}  // namespace

TimePolicySheet::TimePolicySheet(state::ProviderContainer& container, DatePicker picker, QWidget* parent)
    : QWidget(parent), container_(container), picker_(std::move(picker)) {
    setObjectName(QStringLiteral("tc-policy-sheet"));
    if (!picker_)
        picker_ = [](QWidget* view, QDate initial) {
            return DateRangeField::calendarPicker(view, initial, QDate(2020, 1, 1), QDate(2100, 1, 1));
        };
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 0, 16, 16);
    body_ = new QStackedWidget(this);
    auto* loader = new AppLoader(40, {}, {}, body_);
    loader->setMinimumHeight(200);
    body_->addWidget(loader);

    auto* failed = new QWidget(body_);
    auto* failedColumn = new QVBoxLayout(failed);
    failedColumn->addStretch(1);
    failure_ = new QLabel(failed);
    failure_->setObjectName(QStringLiteral("tc-policy-failure"));
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    failedColumn->addWidget(failure_);
    auto* retry = new QPushButton(t.retry(), failed);
    retry->setObjectName(QStringLiteral("tc-policy-retry"));
    retry->setMinimumHeight(40);
    stylePunchButton(retry, colors[u"primary"], false);
    connect(retry, &QPushButton::clicked, this, [this] { load(); });
    failedColumn->addWidget(retry, 0, Qt::AlignHCenter);
    failedColumn->addStretch(1);
    body_->addWidget(failed);

    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget(scroll);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(8);
    auto* title = new QLabel(t.tcRules(), form);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    fence_ = policySwitch(QStringLiteral("tc-fence-switch"), t.tcFenceOn(), t.tcFenceHelp(), column, form);
    radius_ = policyField(QStringLiteral("tc-radius"), t.tcRadius(), column, form);
    radius_->setInputMethodHints(Qt::ImhDigitsOnly);
    approval_ = policySwitch(QStringLiteral("tc-approval-switch"), t.tcApprovalRequired(), {}, column, form);
    state_ = policyField(QStringLiteral("tc-state"), t.tcState(), column, form);
    state_->setMaxLength(2);
    state_->setInputMethodHints(Qt::ImhUppercaseOnly);
    pto_ = policyField(QStringLiteral("tc-pto"), t.tcPtoHours(), column, form);
    pto_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto* save = new QPushButton(t.tcSave(), form);
    save->setObjectName(QStringLiteral("tc-rules-save"));
    save->setMinimumHeight(56);
    stylePunchButton(save, colors[u"primary"], true);
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    column->addSpacing(8);
    column->addWidget(save);
    auto* divider = new QFrame(form);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
    column->addSpacing(8);
    column->addWidget(divider);
    auto* heading = new QLabel(t.tcHolidays(), form);
    styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(heading);
    auto* holidays = new QWidget(form);
    holidayList_ = new QVBoxLayout(holidays);
    holidayList_->setContentsMargins(0, 0, 0, 0);
    holidayList_->setSpacing(2);
    column->addWidget(holidays);
    auto* addRow = new QHBoxLayout;
    date_ = new QPushButton(form);
    date_->setObjectName(QStringLiteral("tc-holiday-date"));
    date_->setMinimumHeight(40);
    stylePunchButton(date_, colors[u"primary"], false);
    connect(date_, &QPushButton::clicked, this, [this] { pickHolidayDate(); });
    addRow->addWidget(date_);
    holidayName_ = new QLineEdit(form);
    holidayName_->setObjectName(QStringLiteral("tc-holiday-name"));
    holidayName_->setPlaceholderText(t.tcHolidayName());
    holidayName_->setMinimumHeight(40);
    addRow->addWidget(holidayName_, 1);
    auto* add = new QToolButton(form);
    add->setObjectName(QStringLiteral("tc-holiday-add"));
    add->setToolTip(t.tcAddHoliday());
    add->setAutoRaise(true);
    add->setIcon(glyphIcon(Glyph::add, 24, colors[u"primary"]));
    add->setIconSize(QSize(24, 24));
    connect(add, &QToolButton::clicked, this, [this] { addHoliday(); });
    addRow->addWidget(add);
    column->addLayout(addRow);
    column->addStretch(1);
    scroll->setWidget(form);
    body_->addWidget(scroll);
    outer->addWidget(body_, 1);
    refreshDateButton();
    load();
}

QCoro::Task<void> TimePolicySheet::show(QWidget* context, state::ProviderContainer& container) {
    auto builder = [&container](AppBottomSheet*) -> QWidget* {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(AppBottomSheet::dragHandle(content), 0, Qt::AlignHCenter);
        column->addWidget(new TimePolicySheet(container, {}, content), 1);
        return content;
    };
    auto sheet = AppBottomSheet::show(context, builder, 0.9, true);
    co_await std::move(sheet);
}

QCoro::Task<void> TimePolicySheet::load() {
    QPointer<TimePolicySheet> self(this);
    if (!policy_) body_->setCurrentIndex(0);
    try {
        const auto api = container_.read(timeApiProvider());
        auto policyCall = api->policy();
        Json policy = co_await std::move(policyCall);
        auto holidayCall = api->holidays(Clock::instance().now().toLocalTime().date().year());
        const QList<Json> holidays = co_await std::move(holidayCall);
        if (!self) co_return;
        policy_ = JsonValue(std::move(policy));
        holidays_.clear();
        for (const Json& holiday : holidays) holidays_.append(JsonValue(holiday));
        showPolicy();
        showHolidays();
        body_->setCurrentIndex(2);
    } catch (...) {
        if (!self) co_return;
        // The first load has nothing to show but the failure and a way to try again; later loads keep
        // the rules on screen and say what went wrong.
        if (policy_) {
            SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        } else {
            failure_->setText(friendlyErrorMessage(std::current_exception()));
            body_->setCurrentIndex(1);
        }
    }
}

void TimePolicySheet::showPolicy() {
    const Json& policy = policy_->get();
    fence_->setChecked(policyFlag(policy, "geofence_enabled"));
    approval_->setChecked(policyFlag(policy, "approval_required"));
    const QString radius = policyText(policy, "geofence_radius_m");
    radius_->setText(radius.isEmpty() ? QString::number(kDefaultFenceRadius) : radius);
    state_->setText(policyText(policy, "overtime_state"));
    pto_->setText(policyText(policy, "pto_hours_per_year"));
}

void TimePolicySheet::showHolidays() {
    const HmColors& colors = hmColors(this);
    clearLayoutLater(holidayList_);
    for (const JsonValue& holiday : holidays_) {
        const QString id = policyText(holiday.get(), "id");
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("tc-holiday-") + id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(policyText(holiday.get(), "name"), row);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge);
        texts->addWidget(name);
        auto* date = new QLabel(policyText(holiday.get(), "date"), row);
        date->setTextFormat(Qt::PlainText);
        styleLabel(date, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(date);
        line->addLayout(texts, 1);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("tc-holiday-delete-") + id);
        remove->setAutoRaise(true);
        remove->setIcon(glyphIcon(Glyph::deleteOutline, 22, colors[u"danger"]));
        connect(remove, &QToolButton::clicked, this, [this, id] { deleteHoliday(id); });
        line->addWidget(remove);
        holidayList_->addWidget(row);
    }
}

void TimePolicySheet::refreshDateButton() {
    date_->setText(holidayDate_ ? TimeApi::ymd(*holidayDate_) : uiTexts().tcFrom());
}

void TimePolicySheet::pickHolidayDate() {
    const std::optional<QDate> picked =
        picker_(this, holidayDate_.value_or(Clock::instance().now().toLocalTime().date()));
    if (!picked) return;
    holidayDate_ = picked;
    refreshDateButton();
}

Json TimePolicySheet::body() const {
    Json body = Json::object();
    body["geofence_enabled"] = fence_->isChecked();
    bool radiusOk = false;
    const int radius = radius_->text().trimmed().toInt(&radiusOk);
    body["geofence_radius_m"] = radiusOk ? radius : kDefaultFenceRadius;
    body["approval_required"] = approval_->isChecked();
    const QString state = state_->text().trimmed().toUpper();
    body["overtime_state"] = state.isEmpty() ? Json() : Json(state.toStdString());
    bool ptoOk = false;
    const double pto = pto_->text().trimmed().toDouble(&ptoOk);
    body["pto_hours_per_year"] = ptoOk ? Json(pto) : Json();
    return body;
}

QCoro::Task<void> TimePolicySheet::save() {
    if (!policy_) co_return;
    QPointer<TimePolicySheet> self(this);
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->savePolicy(body());
        co_await std::move(call);
        if (self) SnackBarHelper::showSuccess(this, uiTexts().tcSaved());
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<void> TimePolicySheet::addHoliday() {
    const QString name = holidayName_->text().trimmed();
    if (!holidayDate_ || name.isEmpty()) co_return;
    QPointer<TimePolicySheet> self(this);
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->addHoliday(TimeApi::ymd(*holidayDate_), name);
        co_await std::move(call);
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self) co_return;
    holidayName_->clear();
    holidayDate_.reset();
    refreshDateButton();
    auto reload = load();
    co_await std::move(reload);
}

QCoro::Task<void> TimePolicySheet::deleteHoliday(QString id) {
    QPointer<TimePolicySheet> self(this);
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->deleteHoliday(id);
        co_await std::move(call);
    } catch (...) {
        // A holiday that is still there must not look deleted.
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self) co_return;
    auto reload = load();
    co_await std::move(reload);
}

}  // namespace hm
