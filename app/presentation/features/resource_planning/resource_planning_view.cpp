#include "presentation/features/resource_planning/resource_planning_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "core/utils/date_format_context.h"
#include "data/json/json.h"
#include "data/repositories/resource_planning_repository.h"
#include "l10n/resource_planning_l10n.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/shell/marks/hm_status.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kPlanChevronLeft = 0xe5cb;  // chevron_left

QString planText(const QString& key) {
    return ResourcePlanningL10n::rp(uiTexts(), key);
}

// The plan's lists are read leniently: anything but a list is empty, and items that are not objects are
// skipped.
QList<const Json*> planMaps(const Json& object, const char* key) {
    QList<const Json*> maps;
    if (!object.is_object()) return maps;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return maps;
    for (const Json& item : *it)
        if (item.is_object()) maps.append(&item);
    return maps;
}

const Json* planValue(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

QString planString(const Json& object, const char* key) {
    const Json* value = planValue(object, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

bool planFlag(const Json& object, const char* key) {
    const Json* value = planValue(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

// A status that is null or missing counts as `fallback`.
QString planStatus(const Json& object, const char* key, const char* fallback) {
    const Json* value = planValue(object, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>())
                                       : QString::fromLatin1(fallback);
}

QColor planMarkColor(const QString& status, const HmColors& colors) {
    if (status == u"short" || status == u"expired" || status == u"conflict") return colors[u"danger"];
    if (status == u"expiring") return colors[u"signal"];
    return colors[u"ink"];
}

// The trade key as words until the schedule's own trade names are at hand: "tile_setter" -> "Tile setter".
QString planTradeLabel(const QString& trade) {
    QString words = trade;
    words.replace(u'_', u' ');
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

QLabel* planLabel(const QString& text, TextRole role, QWidget* parent, const QColor& color = {},
                  int weight = 0) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    styleLabel(label, role, color, weight);
    return label;
}

QFrame* planCard(QWidget* parent, const HmColors& colors) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("rp-card"));
    card->setStyleSheet(
        QStringLiteral("QFrame#rp-card { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    return card;
}

}  // namespace

ResourcePlanningView::ResourcePlanningView(state::ProviderContainer& container, QDate date,
                                           HoursAsker askHours, QWidget* parent)
    : QWidget(parent), container_(container), askHours_(std::move(askHours)), from_(date) {
    setObjectName(QStringLiteral("ResourcePlanningView"));
    if (!askHours_) askHours_ = &ResourcePlanningHoursDialog::ask;
    const HmColors& colors = hmColors(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* weekBar = new QHBoxLayout;
    const auto weekButton = [&](char16_t glyph, const QString& tip, const QString& key, int weeks) {
        auto* button = new QToolButton(content);
        button->setObjectName(key);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setMinimumSize(56, 56);
        button->setIcon(glyphIcon(glyph, 28, colors[u"ink"]));
        button->setIconSize(QSize(28, 28));
        connect(button, &QToolButton::clicked, this, [this, weeks] { shift(weeks); });
        return button;
    };
    weekBar->addWidget(weekButton(kPlanChevronLeft, planText("previous"), QStringLiteral("rp-prev"), -1));
    weekLabel_ = planLabel({}, TextRole::titleMedium, content, {}, QFont::Bold);
    weekLabel_->setObjectName(QStringLiteral("rp-week"));
    weekLabel_->setAlignment(Qt::AlignCenter);
    weekBar->addWidget(weekLabel_, 1);
    weekBar->addWidget(weekButton(Glyph::chevronRight, planText("next"), QStringLiteral("rp-next"), 1));
    column->addLayout(weekBar);

    progress_ = new QProgressBar(content);
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(3);
    column->addWidget(progress_);

    failure_ = new QWidget(content);
    auto* failureColumn = new QVBoxLayout(failure_);
    failureColumn->setContentsMargins(0, 0, 0, 0);
    failureColumn->addWidget(
        planLabel(planText("load-error"), TextRole::bodyLarge, failure_, colors[u"danger"]));
    auto* retry = new QPushButton(planText("retry"), failure_);
    retry->setObjectName(QStringLiteral("rp-retry"));
    retry->setMinimumHeight(56);
    stylePunchButton(retry, colors[u"primary"], true);
    connect(retry, &QPushButton::clicked, this, [this] { load(); });
    failureColumn->addWidget(retry, 0, Qt::AlignLeft);
    column->addWidget(failure_);

    saveErrorLabel_ = planLabel({}, TextRole::bodyMedium, content, colors[u"danger"]);
    saveErrorLabel_->setObjectName(QStringLiteral("rp-save-error"));
    column->addWidget(saveErrorLabel_);

    auto* bodyHolder = new QWidget(content);
    body_ = new QVBoxLayout(bodyHolder);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(12);
    column->addWidget(bodyHolder);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // The desktop's stand-in for pulling the list down.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [this] { load(); });
    rebuild();
    load();
}

QString ResourcePlanningView::hoursText(const Json* value) {
    if (!value || !value->is_number()) return QStringLiteral("0");
    const double hours = value->get<double>();
    if (std::trunc(hours) == hours) return QString::number(qint64(hours));
    return QString::number(hours, 'f', 1);
}

std::optional<QDate> ResourcePlanningView::parseDay(const QString& text) {
    if (text.size() < 10) return std::nullopt;
    const QStringList parts = text.split(u'-');
    if (parts.size() < 3) return std::nullopt;
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const QDate day(parts[0].toInt(&yearOk), parts[1].toInt(&monthOk), parts[2].left(2).toInt(&dayOk));
    if (!yearOk || !monthOk || !dayOk || !day.isValid()) return std::nullopt;
    return day;
}

QString ResourcePlanningView::dayText(const Json& object, const char* key) const {
    const std::optional<QDate> day = parseDay(planString(object, key));
    if (!day) return {};
    return date_text::withSkeleton(QDateTime(*day, QTime(0, 0)), timeClockLocaleTag(container_),
                                   QStringLiteral("MMMd"));
}

void ResourcePlanningView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (plan_ && wide() != builtWide_) rebuild();
}

void ResourcePlanningView::shift(int weeks) {
    from_ = calendar_day::addDays(from_, 7 * qint64(weeks));
    rebuild();
    load();
}

QCoro::Task<void> ResourcePlanningView::load() {
    QPointer<ResourcePlanningView> self(this);
    const quint64 counter = ++loadCounter_;
    if (!loading_ || failed_) {
        loading_ = true;
        failed_ = false;
        rebuild();
    }
    try {
        const auto repository = container_.read(resourcePlanningRepositoryProvider());
        auto call = repository->week(calendar_day::ymd(from_));
        Json answer = co_await std::move(call);
        if (!self || counter != loadCounter_) co_return;
        if (const std::optional<QDate> from = parseDay(planString(answer, "from"))) from_ = *from;
        plan_ = JsonValue(std::move(answer));
        loading_ = false;
        failed_ = false;
    } catch (...) {
        if (!self || counter != loadCounter_) co_return;
        loading_ = false;
        failed_ = true;
    }
    rebuild();
}

QCoro::Task<void> ResourcePlanningView::editHours(JsonValue task) {
    QPointer<ResourcePlanningView> self(this);
    const QString name = planString(task.get(), "name");
    const std::optional<ResourcePlanningHoursDialog::Edit> edit =
        askHours_(this, name.isEmpty() ? planText("set-hours") : name,
                  hoursText(planValue(task.get(), "budgeted_hours")));
    if (!edit || !self) co_return;
    try {
        const auto repository = container_.read(resourcePlanningRepositoryProvider());
        auto call = repository->saveHours(planString(task.get(), "id"), edit->hours);
        co_await std::move(call);
    } catch (...) {
        if (!self) co_return;
        saveError_ = planText("save-error");
        rebuild();
        co_return;
    }
    if (!self) co_return;
    auto reload = load();
    co_await std::move(reload);
}

void ResourcePlanningView::rebuild() {
    const Json* plan = plan_ ? &plan_->get() : nullptr;
    const auto weekEnd = [&](const char* key, const QDate& fallback) {
        const std::optional<QDate> day = plan ? parseDay(planString(*plan, key)) : std::nullopt;
        return date_text::withSkeleton(QDateTime(day.value_or(fallback), QTime(0, 0)),
                                       timeClockLocaleTag(container_), QStringLiteral("MMMd"));
    };
    weekLabel_->setText(weekEnd("from", from_) + QStringLiteral(" - ") + weekEnd("to", from_));
    progress_->setVisible(loading_);
    failure_->setVisible(failed_);
    saveErrorLabel_->setVisible(saveError_.has_value());
    saveErrorLabel_->setText(saveError_.value_or(QString()));
    if (!plan) return;
    builtWide_ = wide();
    clearLayoutLater(body_);
    const QList<const Json*> crews = planMaps(*plan, "forecast");
    const QList<const Json*> people = planMaps(*plan, "people");
    if (crews.isEmpty() && people.isEmpty()) {
        auto* empty = planLabel(planText("empty"), TextRole::bodyLarge, nullptr, hmColors(this)[u"muted"]);
        empty->setObjectName(QStringLiteral("rp-empty"));
        body_->addWidget(empty);
        return;
    }
    const bool canEdit = planFlag(*plan, "can_edit");
    for (const Json* crew : crews) body_->addWidget(forecast(*crew, canEdit));
    const Json* warningsValue = planValue(*plan, "warnings");
    if (warningsValue && warningsValue->is_object()) body_->addWidget(warnings(*warningsValue));
    if (!people.isEmpty()) {
        body_->addWidget(planLabel(planText("people"), TextRole::titleMedium, nullptr, {}, QFont::Bold));
        for (const Json* one : people) body_->addWidget(person(*one));
    }
}

QWidget* ResourcePlanningView::mark(const QString& status) {
    return new HmStatus(planText(status), planMarkColor(status, hmColors(this)));
}

QWidget* ResourcePlanningView::forecast(const Json& crew, bool canEdit) {
    const HmColors& colors = hmColors(this);
    QFrame* card = planCard(nullptr, colors);
    card->setProperty("rpKind", QStringLiteral("forecast"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    const QString crewName = planString(crew, "crew_name");
    auto* name = planLabel(crewName.isEmpty() ? planText("unassigned") : crewName, TextRole::titleMedium,
                           card, {}, QFont::Bold);
    QWidget* status = mark(planStatus(crew, "status", "even"));
    if (wide()) {
        auto* top = new QHBoxLayout;
        top->addWidget(name, 1);
        top->addWidget(status);
        column->addLayout(top);
    } else {
        column->addWidget(name);
        column->addWidget(status, 0, Qt::AlignLeft);
    }
    auto* figures =
        planLabel(hoursText(planValue(crew, "demand_hours")) + QStringLiteral(" h ") + planText("demand") +
                      QStringLiteral(" · ") + hoursText(planValue(crew, "supply_hours")) +
                      QStringLiteral(" h ") + planText("supply"),
                  TextRole::bodyMedium, card, colors[u"muted"]);
    figures->setObjectName(QStringLiteral("rp-figures"));
    column->addWidget(figures);
    const Json* missing = planValue(crew, "missing_hours");
    if (missing && missing->is_number() && missing->get<double>() > 0)
        column->addWidget(planLabel(
            planText("missing") + QStringLiteral(": ") + QString::number(qint64(missing->get<double>())),
            TextRole::bodyMedium, card, colors[u"danger"]));
    const Json* dayList = planValue(crew, "days");
    column->addWidget(days(dayList ? *dayList : Json(), true));
    for (const Json* task : planMaps(crew, "tasks")) {
        const Json* budget = planValue(*task, "budgeted_hours");
        const QString line =
            planString(*task, "name") + QStringLiteral(" · ") +
            (budget && !budget->is_null() ? hoursText(budget) + QStringLiteral(" h") : planText("set-hours"));
        if (canEdit) {
            auto* button = new QPushButton(line, card);
            button->setObjectName(QStringLiteral("rp-hours-") + planString(*task, "id"));
            button->setMinimumHeight(56);
            stylePunchButton(button, colors[u"primary"], true);
            const JsonValue copy(*task);
            connect(button, &QPushButton::clicked, this, [this, copy] { editHours(copy); });
            column->addWidget(button);
        } else {
            auto* text = planLabel(line, TextRole::bodyMedium, card);
            text->setObjectName(QStringLiteral("rp-task-") + planString(*task, "id"));
            column->addWidget(text);
        }
    }
    return card;
}

QWidget* ResourcePlanningView::days(const Json& list, bool forecastKind) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("rp-days"));
    QBoxLayout* layout = wide() ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                                : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (list.is_array())
        for (const Json& day : list)
            if (day.is_object()) layout->addWidget(dayTile(day, forecastKind), 1);
    return holder;
}

QWidget* ResourcePlanningView::dayTile(const Json& day, bool forecastKind) {
    const HmColors& colors = hmColors(this);
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("rp-day"));
    QColor fill = colors[u"line"];
    fill.setAlphaF(0.35);
    tile->setStyleSheet(QStringLiteral("QFrame#rp-day { background: %1; border-radius: 8px; }")
                            .arg(fill.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    column->addWidget(planLabel(dayText(day, "date"), TextRole::bodyMedium, tile, {}, QFont::Bold));
    if (forecastKind) {
        const Json* status = planValue(day, "status");
        if (status && status->is_string())
            column->addWidget(mark(QString::fromStdString(status->get<std::string>())));
        column->addWidget(planLabel(
            hoursText(planValue(day, "demand_hours")) + u'/' + hoursText(planValue(day, "supply_hours")),
            TextRole::bodySmall, tile));
    } else {
        if (planFlag(day, "off"))
            column->addWidget(planLabel(planText("off"), TextRole::bodySmall, tile, colors[u"muted"]));
        if (planFlag(day, "conflict")) column->addWidget(mark(QStringLiteral("conflict")));
    }
    for (const Json* slot : planMaps(day, "slots")) {
        const QString name = planString(*slot, "name");
        column->addWidget(planLabel(name + QStringLiteral(" · ") + planString(*slot, "project_name"),
                                    TextRole::bodySmall, tile));
        const QString trade = planString(*slot, "trade");
        column->addWidget(planLabel(trade.isEmpty() ? name : planTradeLabel(trade), TextRole::labelSmall,
                                    tile, colors[u"muted"]));
    }
    column->addStretch(1);
    return tile;
}

QWidget* ResourcePlanningView::warnings(const Json& warningsObject) {
    const HmColors& colors = hmColors(this);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("rp-warnings"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const Json* conflict : planMaps(warningsObject, "conflicts")) {
        column->addWidget(mark(QStringLiteral("conflict")));
        column->addWidget(
            planLabel(planString(*conflict, "name") + QStringLiteral(" · ") + dayText(*conflict, "date"),
                      TextRole::bodyMedium, holder));
        QStringList texts;
        const Json* list = planValue(*conflict, "conflicts");
        if (list && list->is_array())
            for (const Json& text : *list)
                if (text.is_string()) texts.append(QString::fromStdString(text.get<std::string>()));
        column->addWidget(
            planLabel(texts.join(QStringLiteral("; ")), TextRole::bodySmall, holder, colors[u"muted"]));
    }
    for (const Json* certification : planMaps(warningsObject, "certifications")) {
        column->addWidget(mark(planStatus(*certification, "state", "expired")));
        column->addWidget(planLabel(
            planString(*certification, "person") + QStringLiteral(" · ") + planString(*certification, "name"),
            TextRole::bodyMedium, holder));
    }
    return holder;
}

QWidget* ResourcePlanningView::person(const Json& one) {
    const HmColors& colors = hmColors(this);
    QFrame* card = planCard(nullptr, colors);
    card->setProperty("rpKind", QStringLiteral("person"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    column->addWidget(planLabel(planString(one, "name"), TextRole::titleSmall, card, {}, QFont::Bold));
    const QString crew = planString(one, "crew_name");
    column->addWidget(planLabel(crew.isEmpty() ? planText("unassigned") : crew, TextRole::bodyMedium, card,
                                colors[u"muted"]));
    for (const Json* certification : planMaps(one, "certifications"))
        column->addWidget(mark(planStatus(*certification, "state", "expired")), 0, Qt::AlignLeft);
    const Json* dayList = planValue(one, "days");
    column->addWidget(days(dayList ? *dayList : Json(), false));
    return card;
}

}  // namespace hm
