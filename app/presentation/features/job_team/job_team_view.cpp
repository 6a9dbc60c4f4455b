#include "presentation/features/job_team/job_team_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/datasources/project_access_datasource.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/layout/drop_replaced_widget.h"
#include "presentation/features/job_team/project_access_l10n.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

bool flag(const Json& data, const char* key) {
    return data.is_object() && data.contains(key) && data[key] == true;
}

std::optional<QString> textAt(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    return QString::fromStdString(object[key].get<std::string>());
}

qint64 userIdOf(const Json& person) {
    if (!person.is_object() || !person.contains("user_id")) return 0;
    const Json& id = person["user_id"];
    if (id.is_number_integer()) return id.get<qint64>();
    return JsonReader::textForm(id).toLongLong();
}

QString pa(const QString& key) {
    return ProjectAccessL10n(AppLocalizations::of()).pa(key);
}

}  // namespace

JobTeamView::JobTeamView(state::ProviderContainer& container, qint64 projectId,
                         std::shared_ptr<ProjectAccessDataSource> source, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(projectId), source_(std::move(source)) {
    setObjectName(QStringLiteral("JobTeamView"));
    if (!source_) source_ = container_.read(projectAccessDataSourceProvider());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    render();
    load();
}

JobTeamView::~JobTeamView() {
    *alive_ = false;
}

QCoro::Task<void> JobTeamView::load() {
    std::weak_ptr<bool> alive = alive_;
    error_ = nullptr;
    render();
    const std::shared_ptr<ProjectAccessDataSource> source = source_;
    const QString id = QString::number(projectId_);
    std::exception_ptr failure;
    Json answer;
    try {
        auto call = source->team(id);
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.lock()) co_return;
    if (failure) {
        error_ = failure;
    } else {
        take(answer);
    }
    render();
}

void JobTeamView::take(const Json& answer) {
    data_ = std::make_shared<const Json>(answer);
    roles_.clear();
    if (!answer.is_object() || !answer.contains("team") || !answer["team"].is_array()) return;
    for (const Json& person : answer["team"]) roles_.append({userIdOf(person), textAt(person, "job_role")});
}

void JobTeamView::setRole(qint64 userId, std::optional<QString> role) {
    for (auto& entry : roles_) {
        if (entry.first == userId) {
            entry.second = std::move(role);
            break;
        }
    }
    render();
}

void JobTeamView::render() {
    dropReplacedWidget(content_);
    content_ = nullptr;
    if (error_) {
        content_ = new QWidget(this);
        auto* column = new QVBoxLayout(content_);
        column->addStretch();
        auto* message = new QLabel(pa(QStringLiteral("load-error")), content_);
        message->setAlignment(Qt::AlignCenter);
        styleLabel(message, TextRole::bodyLarge);
        column->addWidget(message);
        auto* retry = new QPushButton(pa(QStringLiteral("retry")), content_);
        retry->setObjectName(QStringLiteral("job-team-retry"));
        retry->setFlat(true);
        retry->setProperty("hmVariant", QStringLiteral("text"));
        retry->setMinimumSize(56, 56);
        connect(retry, &QPushButton::clicked, this, [this] { load(); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
        column->addStretch();
        layout()->addWidget(content_);
        return;
    }
    if (!data_) {
        content_ = new QWidget(this);
        auto* column = new QVBoxLayout(content_);
        column->addWidget(new AppLoader(40, {}, {}, content_), 0, Qt::AlignCenter);
        layout()->addWidget(content_);
        return;
    }
    const Json data = *data_;
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    content_ = scroll;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    if (busy_) {
        auto* bar = new QProgressBar(page);
        bar->setObjectName(QStringLiteral("job-team-progress"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(4);
        column->addWidget(bar);
    }
    if (flag(data, "can_toggle")) {
        auto* row = new QWidget(page);
        row->setObjectName(QStringLiteral("project-access-row"));
        row->setMinimumHeight(56);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 8);
        auto* texts = new QVBoxLayout;
        auto* title = new QLabel(pa(QStringLiteral("switch")), row);
        styleLabel(title, TextRole::bodyLarge);
        title->setWordWrap(true);
        texts->addWidget(title);
        auto* hint = new QLabel(pa(QStringLiteral("switch-hint")), row);
        styleLabel(hint, TextRole::bodySmall);
        hint->setProperty("hmTone", QStringLiteral("muted"));
        hint->setWordWrap(true);
        texts->addWidget(hint);
        line->addLayout(texts, 1);
        auto* toggle = new ToggleSwitch(row);
        toggle->setObjectName(QStringLiteral("project-access-switch"));
        toggle->setCheckable(true);
        toggle->setChecked(flag(data, "enabled"));
        toggle->setEnabled(!busy_);
        connect(toggle, &QAbstractButton::clicked, this, [this](bool on) { toggleAccess(on); });
        line->addWidget(toggle);
        column->addWidget(row);
    }
    if (!flag(data, "enabled")) {
        auto* note = new QLabel(pa(QStringLiteral("off-note")), page);
        note->setObjectName(QStringLiteral("job-team-off-note"));
        styleLabel(note, TextRole::bodyMedium);
        note->setProperty("hmTone", QStringLiteral("muted"));
        note->setWordWrap(true);
        column->addWidget(note);
    }
    column->addSpacing(8);
    auto* heading = new QLabel(pa(QStringLiteral("title")), page);
    styleLabel(heading, TextRole::titleMedium);
    column->addWidget(heading);
    if (data.contains("team") && data["team"].is_array()) {
        for (const Json& person : data["team"]) {
            column->addSpacing(12);
            column->addWidget(personRow(person, page));
        }
    }
    if (flag(data, "can_manage")) {
        column->addSpacing(16);
        auto* saveRow = new QHBoxLayout;
        saveRow->addStretch();
        auto* save = new QPushButton(pa(QStringLiteral("save")), page);
        save->setObjectName(QStringLiteral("job-team-save"));
        save->setProperty("hmVariant", QStringLiteral("filled"));
        save->setEnabled(!busy_);
        connect(save, &QPushButton::clicked, this, [this] { saveTeam(); });
        saveRow->addWidget(save);
        column->addLayout(saveRow);
    }
    column->addStretch();
    scroll->setWidget(page);
    layout()->addWidget(content_);
}

QWidget* JobTeamView::personRow(const Json& person, QWidget* parent) {
    const Json data = *data_;
    const qint64 userId = userIdOf(person);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString name = textAt(person, "name").value_or(textAt(person, "email").value_or(QString()));
    auto* title = new QLabel(name, row);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyLarge);
    texts->addWidget(title);
    const std::optional<QString> companyRole = textAt(person, "company_role");
    QString note;
    // A company owner or admin sees every job anyway; that outranks being the one assigned.
    if (companyRole == QStringLiteral("owner") || companyRole == QStringLiteral("admin")) {
        note = pa(QStringLiteral("company-admin"));
    } else if (data.contains("assigned_to") && !data["assigned_to"].is_null() &&
               JsonReader::textForm(data["assigned_to"]) == QString::number(userId)) {
        note = pa(QStringLiteral("assigned"));
    }
    if (!note.isEmpty()) {
        auto* small = new QLabel(note, row);
        styleLabel(small, TextRole::bodySmall);
        small->setProperty("hmTone", QStringLiteral("muted"));
        texts->addWidget(small);
    }
    line->addLayout(texts, 1);

    std::optional<QString> role;
    for (const auto& entry : roles_) {
        if (entry.first == userId) role = entry.second;
    }
    AppDropdownFieldOptions options;
    options.value = role ? QVariant(*role) : QVariant();
    const QString keys[] = {QStringLiteral("none"), QStringLiteral("manager"), QStringLiteral("member"),
                            QStringLiteral("viewer")};
    for (const QString& key : keys) {
        DropdownItem item;
        item.value = key == QLatin1String("none") ? QVariant() : QVariant(key);
        item.text = pa(key);
        options.items.append(item);
    }
    if (flag(data, "can_manage")) {
        options.onChanged = [this, userId](const QVariant& value) {
            setRole(userId, value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
        };
    }
    options.isDense = true;
    auto* dropdown = new AppDropdownField(options, row);
    dropdown->setObjectName(QStringLiteral("job-role-") + QString::number(userId));
    dropdown->setFixedWidth(180);
    dropdown->setEnabled(flag(data, "can_manage"));
    line->addWidget(dropdown);
    return row;
}

QCoro::Task<void> JobTeamView::run(std::function<QCoro::Task<void>()> action, std::optional<QString> ok) {
    std::weak_ptr<bool> alive = alive_;
    busy_ = true;
    render();
    std::optional<QString> failure;
    try {
        auto running = action();
        co_await std::move(running);
    } catch (const AppException& error) {
        failure = error.message();
    } catch (...) {
        failure = pa(QStringLiteral("error"));
    }
    if (!alive.lock()) co_return;
    if (failure) {
        SnackBarHelper::showError(this, *failure);
    } else if (ok) {
        SnackBarHelper::showSuccess(this, *ok);
    }
    busy_ = false;
    render();
}

QCoro::Task<void> JobTeamView::toggleAccess(bool enabled) {
    const std::shared_ptr<ProjectAccessDataSource> source = source_;
    std::weak_ptr<bool> alive = alive_;
    std::function<QCoro::Task<void>()> action = [this, source, alive, enabled]() -> QCoro::Task<void> {
        auto call = source->toggle(enabled);
        const bool now = co_await std::move(call);
        if (!alive.lock() || !data_) co_return;
        Json next = *data_;
        next["enabled"] = now;
        data_ = std::make_shared<const Json>(std::move(next));
    };
    std::optional<QString> silent;
    co_await run(std::move(action), std::move(silent));
}

QCoro::Task<void> JobTeamView::saveTeam() {
    const std::shared_ptr<ProjectAccessDataSource> source = source_;
    std::weak_ptr<bool> alive = alive_;
    Json members = Json::array();
    for (const auto& [userId, role] : roles_) {
        if (role) members.push_back(Json{{"user_id", userId}, {"role", role->toStdString()}});
    }
    const QString id = QString::number(projectId_);
    std::function<QCoro::Task<void>()> action = [this, source, alive, id, members]() -> QCoro::Task<void> {
        auto call = source->save(id, members);
        const Json answer = co_await std::move(call);
        if (alive.lock()) take(answer);
    };
    std::optional<QString> ok = pa(QStringLiteral("saved"));
    co_await run(std::move(action), std::move(ok));
}

}  // namespace hm
