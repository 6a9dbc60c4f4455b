#include "presentation/features/meetings/meeting_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <type_traits>

#include <QCoro/QCoroSignal>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "core/utils/file_download_helper.h"
#include "data/datasources/meetings_datasource.h"
#include "data/json/json.h"
#include "l10n/meetings_l10n.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kMeetingFormWidth = 760;
constexpr char16_t kMeetingPdfGlyph = 0xe415;  // picture_as_pdf

QString meetingField(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

QString meetingDayText(const QDate& day, const QString& localeTag) {
    return date_text::withSkeleton(QDateTime(day, QTime(0, 0)), localeTag, QStringLiteral("yMMMd"));
}

QString newMeetingToken() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QLabel* meetingHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(label, TextRole::titleSmall, {}, QFont::DemiBold);
    return label;
}

}  // namespace

MeetingEditor::MeetingEditor(state::ProviderContainer& container, Args args, DatePicker picker,
                             QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , args_(std::move(args))
    , picker_(std::move(picker))
    , clientToken_(newMeetingToken())
    , date_(Clock::instance().now().toLocalTime().date()) {
    setObjectName(QStringLiteral("MeetingEditor"));
    if (!picker_)
        picker_ = [](QWidget* view, QDate initial) {
            return DateRangeField::calendarPicker(view, initial, QDate(2020, 1, 1), QDate(2100, 1, 1));
        };
    const HmColors& colors = hmColors(this);
    autosave_ = new QTimer(this);
    autosave_->setSingleShot(true);
    autosave_->setInterval(kAutosaveDelayMs);
    connect(autosave_, &QTimer::timeout, this, [this] { persist(true); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setContentsMargins(16, 12, 16, 8);
    styleLabel(title_, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title_);
    body_ = new QStackedWidget(this);
    auto* failed = new QWidget(body_);
    auto* failedColumn = new QVBoxLayout(failed);
    failedColumn->addStretch(1);
    auto* failure = new QLabel(mt("load-error"), failed);
    failure->setAlignment(Qt::AlignCenter);
    failedColumn->addWidget(failure);
    auto* retry = new QPushButton(mt("retry"), failed);
    retry->setObjectName(QStringLiteral("mt-retry"));
    retry->setFlat(true);
    retry->setMinimumSize(56, 56);
    connect(retry, &QPushButton::clicked, this, [this] { load(); });
    failedColumn->addWidget(retry, 0, Qt::AlignHCenter);
    failedColumn->addStretch(1);
    body_->addWidget(failed);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* centre = new QHBoxLayout(page);
    auto* form = new QWidget(page);
    form->setMaximumWidth(kMeetingFormWidth);
    dynamic_ = new QVBoxLayout(form);
    dynamic_->setContentsMargins(16, 8, 16, 24);
    dynamic_->setSpacing(10);
    centre->addWidget(form, 1);
    scroll->setWidget(page);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);

    seriesTitle_ = new QLineEdit(form);
    seriesTitle_->setObjectName(QStringLiteral("mt-title"));
    seriesTitle_->setPlaceholderText(mt("title"));
    seriesTitle_->setMinimumHeight(40);
    agenda_ = new QPlainTextEdit(form);
    agenda_->setObjectName(QStringLiteral("mt-agenda"));
    agenda_->setPlaceholderText(mt("agenda"));
    agenda_->setMinimumHeight(60);
    agenda_->setMaximumHeight(140);
    minutes_ = new QPlainTextEdit(form);
    minutes_->setObjectName(QStringLiteral("mt-minutes"));
    minutes_->setPlaceholderText(mt("minutes"));
    minutes_->setMinimumHeight(80);
    minutes_->setMaximumHeight(220);
    for (QWidget* field : {static_cast<QWidget*>(seriesTitle_), static_cast<QWidget*>(agenda_),
                           static_cast<QWidget*>(minutes_)})
        field->setEnabled(args_.canEdit);
    connect(seriesTitle_, &QLineEdit::textEdited, this, [this] { schedule(); });
    // apply() writes these with their signals blocked, so only the user's edits schedule a save.
    connect(agenda_, &QPlainTextEdit::textChanged, this, [this] { schedule(); });
    connect(minutes_, &QPlainTextEdit::textChanged, this, [this] { schedule(); });
    itemBody_ = new QLineEdit(form);
    itemBody_->setObjectName(QStringLiteral("mt-action-body"));
    itemBody_->setPlaceholderText(mt("action-body"));
    itemBody_->setMinimumHeight(40);
    save_ = new QPushButton(form);
    save_->setObjectName(QStringLiteral("mt-save"));
    save_->setMinimumHeight(56);
    stylePunchButton(save_, colors[u"primary"], true);
    connect(save_, &QPushButton::clicked, this, [this] { persist(false); });
    rebuild();
    load();
}

QString MeetingEditor::mt(const char* key) const {
    return MeetingsL10n::mt(uiTexts(), QString::fromLatin1(key));
}

bool MeetingEditor::autosavePending() const {
    return autosave_->isActive();
}

QCoro::Task<void> MeetingEditor::open(QWidget* context, state::ProviderContainer& container, Args args) {
    QPointer<QWidget> owner(context);
    QWidget* window = context ? context->window() : nullptr;
    auto* page = new QDialog(window);
    page->setObjectName(QStringLiteral("mt-editor-page"));
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<MeetingEditor> editor = new MeetingEditor(container, std::move(args), {}, page);
    column->addWidget(editor);
    if (window) page->resize(window->size());
    page->show();
    co_await qCoro(page, &QDialog::finished);
    if (editor) {
        auto flushing = editor->flush(owner);
        co_await std::move(flushing);
    }
    page->deleteLater();
}

QCoro::Task<void> MeetingEditor::load() {
    QPointer<MeetingEditor> self(this);
    try {
        const auto source = container_.read(meetingsDataSourceProvider());
        auto directoryCall = source->directory(args_.projectId);
        Json directory = co_await std::move(directoryCall);
        std::optional<Json> meeting;
        if (args_.meetingId) {
            auto showCall = source->show(args_.projectId, *args_.meetingId);
            meeting = co_await std::move(showCall);
        }
        if (!self) co_return;
        directory_ = JsonValue(std::move(directory));
        people_ = meeting_people::fromDirectory(directory_->get());
        loadError_ = nullptr;
        if (meeting)
            apply(*meeting);
        else
            rebuild();
    } catch (...) {
        if (!self) co_return;
        loadError_ = std::current_exception();
        rebuild();
    }
}

void MeetingEditor::apply(const Json& meeting) {
    meeting_ = JsonValue(meeting);
    const QString series = meetingField(meeting, "series_id");
    seriesId_ = series.isEmpty() ? std::nullopt : std::optional<QString>(series);
    if (const QString type = meetingField(meeting, "type"); !type.isEmpty()) type_ = type;
    const auto setIfChanged = [](auto* field, const QString& text) {
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(field)>, QLineEdit>) {
            if (field->text() != text) field->setText(text);
        } else {
            if (field->toPlainText() != text) {
                const QSignalBlocker quiet(field);
                field->setPlainText(text);
            }
        }
    };
    setIfChanged(seriesTitle_, meetingField(meeting, "title"));
    setIfChanged(agenda_, meetingField(meeting, "agenda"));
    setIfChanged(minutes_, meetingField(meeting, "minutes"));
    if (const auto day = QDate::fromString(meetingField(meeting, "held_on").left(10), Qt::ISODate);
        day.isValid())
        date_ = day;
    attendees_ = meeting_people::attendeeKeys(meeting);
    rebuild();
}

Json MeetingEditor::fields() const {
    Json body = Json::object();
    body["held_on"] = calendar_day::ymd(date_).toStdString();
    body["agenda"] = agenda_->toPlainText().toStdString();
    body["minutes"] = minutes_->toPlainText().toStdString();
    body["attendees"] = meeting_people::attendeesBody(people_, attendees_);
    const QString title = seriesTitle_->text().trimmed();
    if (!seriesId_ && !title.isEmpty()) body["title"] = title.toStdString();
    return body;
}

void MeetingEditor::schedule() {
    if (!meeting_ || !args_.canEdit) return;
    autosave_->start();
}

void MeetingEditor::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

QCoro::Task<bool> MeetingEditor::persist(bool quiet) {
    if (!args_.canEdit || busy_) co_return false;
    QPointer<MeetingEditor> self(this);
    autosave_->stop();
    setBusy(true);
    bool saved = false;
    try {
        const auto source = container_.read(meetingsDataSourceProvider());
        Json answer;
        if (!meeting_) {
            Json body = Json::object();
            body["client_token"] = clientToken_.toStdString();
            if (seriesId_)
                body["series_id"] = seriesId_->toStdString();
            else
                body["type"] = type_.toStdString();
            const Json changes = fields();
            for (const auto& [key, value] : changes.items()) body[key] = value;
            auto call = source->create(args_.projectId, body);
            answer = co_await std::move(call);
        } else {
            auto call = source->update(args_.projectId, meetingField(meeting_->get(), "id"), fields());
            answer = co_await std::move(call);
        }
        if (self) apply(answer);
        saved = true;
    } catch (...) {
        if (self && !quiet) SnackBarHelper::showError(this, mt("save-error"));
    }
    if (self) setBusy(false);
    co_return saved;
}

QCoro::Task<void> MeetingEditor::flush(QWidget* reportTo) {
    if (!autosave_->isActive()) co_return;
    autosave_->stop();
    QPointer<QWidget> report(reportTo);
    const QString failed = mt("save-error");
    auto saving = persist(true);
    const bool saved = co_await std::move(saving);
    if (!saved && report) SnackBarHelper::showError(report, failed);
}

QCoro::Task<void> MeetingEditor::addItem() {
    const QString text = itemBody_->text().trimmed();
    const MeetingPerson* owner = nullptr;
    for (const MeetingPerson& person : people_)
        if (owner_ && person.key() == *owner_) owner = &person;
    if (!meeting_ || text.isEmpty() || !owner || !args_.canEdit || busy_) co_return;
    QPointer<MeetingEditor> self(this);
    Json item = Json::object();
    item["client_token"] = newMeetingToken().toStdString();
    item["body"] = text.toStdString();
    item["owner_name"] = owner->name.toStdString();
    if (owner->kind == u"crew" && owner->userId) item["owner_user_id"] = *owner->userId;
    if (owner->kind == u"sub" && owner->supplierId)
        item["owner_supplier_id"] = owner->supplierId->toStdString();
    if (due_) item["due_on"] = calendar_day::ymd(*due_).toStdString();
    auto sending = changeAndReload([this, item](const MeetingsDataSource& source, const QString& id) {
        return source.addItem(args_.projectId, id, item);
    });
    if (co_await std::move(sending) && self) itemBody_->clear();
}

QCoro::Task<void> MeetingEditor::markDone(QString itemId) {
    if (!meeting_ || !args_.canEdit || busy_) co_return;
    auto sending = changeAndReload([this, itemId](const MeetingsDataSource& source, const QString& id) {
        return source.updateItem(args_.projectId, id, itemId, Json{{"status", "done"}});
    });
    co_await std::move(sending);
}

QCoro::Task<bool> MeetingEditor::changeAndReload(Change change) {
    QPointer<MeetingEditor> self(this);
    setBusy(true);
    bool done = false;
    try {
        const auto source = container_.read(meetingsDataSourceProvider());
        const QString id = meetingField(meeting_->get(), "id");
        auto call = change(*source, id);
        co_await std::move(call);
        done = true;
        auto reload = source->show(args_.projectId, id);
        const Json meeting = co_await std::move(reload);
        if (self) apply(meeting);
    } catch (...) {
        if (self) SnackBarHelper::showError(this, mt("save-error"));
    }
    if (self) setBusy(false);
    co_return done;
}

QCoro::Task<void> MeetingEditor::pdf(QString language) {
    if (!meeting_ || busy_) co_return;
    QPointer<MeetingEditor> self(this);
    setBusy(true);
    try {
        const auto source = container_.read(meetingsDataSourceProvider());
        auto call = source->pdf(args_.projectId, meetingField(meeting_->get(), "id"), language);
        const QByteArray bytes = co_await std::move(call);
        auto deliver = FileDownloadHelper::deliverBytes(
            bytes, QStringLiteral("meeting-minutes-") + language + QStringLiteral(".pdf"));
        co_await std::move(deliver);
    } catch (...) {
        if (self) SnackBarHelper::showError(this, mt("pdf-error"));
    }
    if (self) setBusy(false);
}

void MeetingEditor::pickDate(bool due) {
    const std::optional<QDate> picked = picker_(this, due ? due_.value_or(date_) : date_);
    if (!picked) return;
    if (due) {
        due_ = picked;
        rebuild();
        return;
    }
    date_ = *picked;
    rebuild();
    schedule();
}

void MeetingEditor::rebuild() {
    title_->setText(meeting_ ? mt("meetings") : mt("new"));
    save_->setText(busy_ ? mt("saving") : mt("save"));
    save_->setEnabled(args_.canEdit && !busy_);
    if (loadError_) {
        body_->setCurrentIndex(0);
        return;
    }
    if (!directory_) {
        body_->setCurrentIndex(1);
        return;
    }
    body_->setCurrentIndex(2);
    const QSet<QWidget*> kept{seriesTitle_, agenda_, minutes_, itemBody_, save_};
    while (QLayoutItem* item = dynamic_->takeAt(0)) {
        if (QWidget* widget = item->widget(); widget && !kept.contains(widget)) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (!meeting_ && !args_.series.isEmpty()) dynamic_->addWidget(seriesChoice());
    if (!seriesId_) dynamic_->addWidget(typeChoice());
    auto* date = new QPushButton(mt("date") + QStringLiteral(": ") +
                                 meetingDayText(date_, timeClockLocaleTag(container_)));
    date->setObjectName(QStringLiteral("mt-date"));
    date->setMinimumHeight(56);
    date->setEnabled(args_.canEdit);
    stylePunchButton(date, hmColors(this)[u"primary"], false);
    connect(date, &QPushButton::clicked, this, [this] { pickDate(false); });
    dynamic_->addWidget(date);
    seriesTitle_->setVisible(!seriesId_);
    if (!seriesId_) dynamic_->addWidget(seriesTitle_);
    dynamic_->addWidget(agenda_);
    dynamic_->addWidget(minutes_);
    dynamic_->addWidget(meetingHeading(mt("attendees"), nullptr));
    for (const char* kind : {"crew", "client", "sub"})
        dynamic_->addWidget(attendeeGroup(QString::fromLatin1(kind)));
    dynamic_->addWidget(save_);
    dynamic_->addWidget(meetingHeading(mt("actions"), nullptr));
    if (!meeting_) {
        auto* none = new QLabel(mt("none-yet"));
        styleLabel(none, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        dynamic_->addWidget(none);
        itemBody_->hide();
        return;
    }
    dynamic_->addWidget(actionItems());
    itemBody_->setVisible(args_.canEdit);
    if (args_.canEdit) {
        dynamic_->addWidget(itemBody_);
        auto* inputs = new QWidget;
        auto* line = new QHBoxLayout(inputs);
        line->setContentsMargins(0, 0, 0, 0);
        auto* owner = new QComboBox(inputs);
        owner->setObjectName(QStringLiteral("mt-owner"));
        owner->setPlaceholderText(mt("owner"));
        owner->setMinimumHeight(40);
        for (const MeetingPerson& person : people_) owner->addItem(person.name, person.key());
        owner->setCurrentIndex(owner_ ? owner->findData(*owner_) : -1);
        connect(owner, &QComboBox::activated, this,
                [this, owner](int index) { owner_ = owner->itemData(index).toString(); });
        line->addWidget(owner, 1);
        auto* due = new QPushButton(
            due_ ? mt("due") + QStringLiteral(": ") + meetingDayText(*due_, timeClockLocaleTag(container_))
                 : mt("due"),
            inputs);
        due->setObjectName(QStringLiteral("mt-due"));
        due->setMinimumHeight(40);
        connect(due, &QPushButton::clicked, this, [this] { pickDate(true); });
        line->addWidget(due);
        auto* add = new QPushButton(mt("add-action"), inputs);
        add->setObjectName(QStringLiteral("mt-add-action"));
        add->setMinimumHeight(40);
        add->setEnabled(!busy_);
        stylePunchButton(add, hmColors(this)[u"primary"], true);
        connect(add, &QPushButton::clicked, this, [this] { addItem(); });
        line->addWidget(add);
        dynamic_->addWidget(inputs);
    }
    dynamic_->addWidget(pdfButtons());
    dynamic_->addStretch(1);
}

QWidget* MeetingEditor::seriesChoice() {
    auto* holder = new QWidget;
    auto* wrap = new WrapLayout(holder, 8, 8);
    wrap->setPacked(true);
    wrap->setContentsMargins(0, 0, 0, 0);
    const QColor primary = hmColors(this)[u"primary"];
    const auto add = [&](const QString& key, const QString& text, bool chosen, std::optional<QString> series,
                         QString type) {
        auto* button = new QPushButton(text, holder);
        button->setObjectName(key);
        button->setMinimumHeight(56);
        button->setEnabled(args_.canEdit);
        stylePunchButton(button, primary, chosen);
        connect(button, &QPushButton::clicked, this, [this, series, type] {
            seriesId_ = series;
            if (!type.isEmpty()) type_ = type;
            rebuild();
        });
        wrap->addWidget(button);
    };
    add(QStringLiteral("mt-series-new"), mt("new-series"), !seriesId_, std::nullopt, {});
    for (const JsonValue& meeting : args_.series) {
        const QString series = meetingField(meeting.get(), "series_id");
        const QString type = meetingField(meeting.get(), "type");
        const QString title = meetingField(meeting.get(), "title");
        add(QStringLiteral("mt-series-") + series,
            title.isEmpty() ? MeetingsL10n::mt(uiTexts(), QStringLiteral("type-") + type) : title,
            seriesId_ == series, series, type);
    }
    return holder;
}

QWidget* MeetingEditor::typeChoice() {
    auto* holder = new QWidget;
    const bool row = width() >= 280;
    QBoxLayout* layout = row ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                             : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const HmColors& colors = hmColors(this);
    for (const char* type : {"oac", "sub", "internal"}) {
        const QString code = QString::fromLatin1(type);
        auto* button = new QPushButton(MeetingsL10n::mt(uiTexts(), QStringLiteral("type-") + code), holder);
        button->setObjectName(QStringLiteral("mt-type-") + code);
        button->setMinimumHeight(44);
        button->setEnabled(args_.canEdit);
        stylePunchButton(button, code == type_ ? colors[u"primary"] : colors[u"muted"], code == type_);
        connect(button, &QPushButton::clicked, this, [this, code] {
            type_ = code;
            rebuild();
        });
        layout->addWidget(button, 1);
    }
    return holder;
}

QWidget* MeetingEditor::attendeeGroup(const QString& kind) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(MeetingsL10n::mt(uiTexts(), kind), holder);
    styleLabel(heading, TextRole::labelLarge, hmColors(this)[u"muted"]);
    column->addWidget(heading);
    int shown = 0;
    for (const MeetingPerson& person : people_) {
        if (person.kind != kind) continue;
        ++shown;
        const QString key = person.key();
        auto* box = new QCheckBox(person.name, holder);
        box->setObjectName(QStringLiteral("mt-attendee-") + key);
        box->setMinimumHeight(56);
        box->setChecked(attendees_.contains(key));
        box->setEnabled(args_.canEdit);
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            if (on)
                attendees_.insert(key);
            else
                attendees_.remove(key);
            schedule();
            // The minutes are offered in the languages of whoever is checked.
            QTimer::singleShot(0, this, [this] { rebuild(); });
        });
        column->addWidget(box);
    }
    if (shown == 0 && kind != u"crew") {
        auto* none = new QLabel(kind == u"client" ? mt("no-client") : mt("no-subs"), holder);
        styleLabel(none, TextRole::bodyMedium, hmColors(this)[u"muted"]);
        column->addWidget(none);
    }
    return holder;
}

QWidget* MeetingEditor::actionItems() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    const Json& meeting = meeting_->get();
    const auto items = meeting.find("action_items");
    if (items == meeting.end() || !items->is_array()) return holder;
    const HmColors& colors = hmColors(this);
    for (const Json& item : *items) {
        if (!item.is_object()) continue;
        const QString id = meetingField(item, "id");
        QString status = meetingField(item, "status");
        if (status.isEmpty()) status = QStringLiteral("open");
        QStringList parts;
        if (const QString owner = meetingField(item, "owner_name"); !owner.isEmpty()) parts.append(owner);
        if (const QDate due = QDate::fromString(meetingField(item, "due_on").left(10), Qt::ISODate);
            due.isValid())
            parts.append(meetingDayText(due, timeClockLocaleTag(container_)));
        parts.append(MeetingsL10n::mt(uiTexts(), status));
        if (item.contains("carried_from_id") && !item["carried_from_id"].is_null() && status == u"open")
            parts.append(mt("carried-note"));
        auto* row = new QFrame(holder);
        row->setObjectName(QStringLiteral("mt-item-") + id);
        row->setMinimumHeight(72);
        auto* line = new QHBoxLayout(row);
        auto* texts = new QVBoxLayout;
        auto* body = new QLabel(meetingField(item, "body"), row);
        body->setTextFormat(Qt::PlainText);
        body->setWordWrap(true);
        styleLabel(body, TextRole::bodyLarge);
        texts->addWidget(body);
        auto* subtitle = new QLabel(parts.join(QStringLiteral(" · ")), row);
        subtitle->setTextFormat(Qt::PlainText);
        styleLabel(subtitle, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        if (status == u"open" && args_.canEdit) {
            auto* done = new QPushButton(mt("mark-done"), row);
            done->setObjectName(QStringLiteral("mt-done-") + id);
            done->setFlat(true);
            done->setEnabled(!busy_);
            connect(done, &QPushButton::clicked, this, [this, id] { markDone(id); });
            line->addWidget(done);
        }
        column->addWidget(row);
    }
    return holder;
}

QWidget* MeetingEditor::pdfButtons() {
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 8, 0, 0);
    line->setSpacing(8);
    const QStringList languages =
        meeting_people::pdfLanguages(people_, attendees_, uiTexts().locale().languageCode);
    const QColor primary = hmColors(this)[u"primary"];
    for (const QString& language : languages) {
        const QString label = (languages.size() == 1 ? mt("pdf") : QStringLiteral("PDF")) +
                              QStringLiteral(" · ") + language.toUpper();
        auto* button = new QPushButton(glyphIcon(kMeetingPdfGlyph, 18, primary), label, holder);
        button->setObjectName(QStringLiteral("mt-pdf-") + language);
        button->setMinimumHeight(48);
        button->setEnabled(!busy_);
        stylePunchButton(button, primary, false);
        connect(button, &QPushButton::clicked, this, [this, language] { pdf(language); });
        line->addWidget(button, 1);
    }
    return holder;
}

}  // namespace hm
