#include "presentation/features/meetings/meetings_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/meetings_datasource.h"
#include "data/json/json.h"
#include "l10n/meetings_l10n.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kMeetingsWideWidth = 720;

QString meetingsText(const char* key) {
    return MeetingsL10n::mt(uiTexts(), QString::fromLatin1(key));
}

QString meetingsField(const Json& meeting, const char* key) {
    const auto it = meeting.find(key);
    return it != meeting.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                  : QString();
}

}  // namespace

MeetingsView::MeetingsView(state::ProviderContainer& container, QString projectId, bool canEdit,
                           OpenEditor openEditor, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , canEdit_(canEdit)
    , openEditor_(std::move(openEditor)) {
    setObjectName(QStringLiteral("MeetingsView"));
    if (!openEditor_)
        openEditor_ = [this](QWidget* context, MeetingEditor::Args args) {
            return MeetingEditor::open(context, container_, std::move(args));
        };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(8);
    if (canEdit_) {
        newMeeting_ = new QPushButton(glyphIcon(Glyph::groupAdd, 20, Qt::white), meetingsText("new"), this);
        newMeeting_->setObjectName(QStringLiteral("mt-new"));
        newMeeting_->setMinimumHeight(56);
        stylePunchButton(newMeeting_, hmColors(this)[u"primary"], true);
        connect(newMeeting_, &QPushButton::clicked, this, [this] { open(); });
        column->addWidget(newMeeting_);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(6);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    // The desktop's stand-in for pulling the list down.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [this] { load(); });
    rebuild();
    load();
}

void MeetingsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!newMeeting_) return;
    const bool wide = width() >= kMeetingsWideWidth;
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setAlignment(newMeeting_, wide ? Qt::AlignRight : Qt::Alignment());
    newMeeting_->setSizePolicy(wide ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QList<JsonValue> MeetingsView::seriesOf(const QList<JsonValue>& meetings) {
    QList<JsonValue> series;
    QStringList seen;
    for (const JsonValue& meeting : meetings) {
        const QString id = meeting.isObject() ? meetingsField(meeting.get(), "series_id") : QString();
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.append(id);
        series.append(meeting);
    }
    return series;
}

QCoro::Task<void> MeetingsView::load() {
    QPointer<MeetingsView> self(this);
    error_ = nullptr;
    rebuild();
    try {
        const auto source = container_.read(meetingsDataSourceProvider());
        auto call = source->list(projectId_);
        const QList<Json> rows = co_await std::move(call);
        if (!self) co_return;
        QList<JsonValue> meetings;
        for (const Json& row : rows)
            if (row.is_object()) meetings.append(JsonValue(row));
        meetings_ = meetings;
    } catch (...) {
        if (!self) co_return;
        error_ = std::current_exception();
    }
    rebuild();
}

QCoro::Task<void> MeetingsView::open(std::optional<QString> id) {
    QPointer<MeetingsView> self(this);
    MeetingEditor::Args args{projectId_, canEdit_, id, seriesOf(meetings_.value_or(QList<JsonValue>()))};
    auto editing = openEditor_(this, std::move(args));
    co_await std::move(editing);
    if (!self) co_return;
    auto reload = load();
    co_await std::move(reload);
}

void MeetingsView::rebuild() {
    const HmColors& colors = hmColors(this);
    clearLayoutLater(list_);
    if (error_) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("mt-load-error"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(meetingsText("load-error"), row);
        styleLabel(text, TextRole::bodyMedium, colors[u"danger"]);
        line->addWidget(text, 1);
        auto* retry = new QPushButton(meetingsText("retry"), row);
        retry->setObjectName(QStringLiteral("mt-list-retry"));
        retry->setFlat(true);
        retry->setMinimumSize(56, 56);
        connect(retry, &QPushButton::clicked, this, [this] { load(); });
        line->addWidget(retry);
        list_->addWidget(row);
    } else if (!meetings_) {
        list_->addWidget(new AppLoader(32, {}, {}));
    } else if (meetings_->isEmpty()) {
        auto* empty = new QLabel(meetingsText("empty"));
        empty->setAlignment(Qt::AlignCenter);
        styleLabel(empty, TextRole::bodyLarge, colors[u"muted"]);
        list_->addWidget(empty);
    }
    const QString language = timeClockLocaleTag(container_);
    for (const JsonValue& value : meetings_.value_or(QList<JsonValue>())) {
        const Json& meeting = value.get();
        const QString id = meetingsField(meeting, "id");
        const QString typeLabel =
            MeetingsL10n::mt(uiTexts(), QStringLiteral("type-") + meetingsField(meeting, "type"));
        const QString title = meetingsField(meeting, "title");
        QStringList parts;
        const QDate held = QDate::fromString(meetingsField(meeting, "held_on").left(10), Qt::ISODate);
        parts.append(held.isValid() ? date_text::withSkeleton(QDateTime(held, QTime(0, 0)), language,
                                                              QStringLiteral("yMMMd"))
                                    : QString());
        parts.append(typeLabel);
        const auto openCount = meeting.find("open_count");
        if (openCount != meeting.end() && openCount->is_number() && openCount->get<double>() >= 1)
            parts.append(QString::number(qint64(openCount->get<double>())) + u' ' +
                         meetingsText("open-count"));
        auto* row = new QPushButton;
        row->setObjectName(QStringLiteral("mt-row-") + id);
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(72);
        row->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; border: 1px solid %1; border-radius: 12px;"
                           " background: %2; }")
                .arg(colors[u"line"].name(), colors[u"surface"].name()));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 8, 12, 8);
        auto* texts = new QVBoxLayout;
        auto* name = new QLabel(title.isEmpty() ? typeLabel : title, row);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::titleSmall);
        texts->addWidget(name);
        auto* subtitle = new QLabel(parts.join(QStringLiteral(" · ")), row);
        subtitle->setTextFormat(Qt::PlainText);
        styleLabel(subtitle, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        auto* chevron = new QLabel(row);
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 22, colors[u"muted"]));
        line->addWidget(chevron);
        for (QWidget* child : row->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(row, &QPushButton::clicked, this, [this, id] { open(id); });
        list_->addWidget(row);
    }
    list_->addStretch(1);
}

}  // namespace hm
