#include "presentation/features/calendar/widgets/google_calendar_selector_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/repositories/connected_calendar_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/features/calendar/state/google_calendar_actions.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

using L = AppLocalizations;
using Accounts = std::vector<GoogleCalendarAccountCalendars>;

QWidget* googleCalendarRow(const GoogleCalendar& calendar, bool checked, std::function<void(bool)> onToggle,
                           QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 2, 4, 2);
    auto* box = new QCheckBox(row);
    box->setObjectName(QStringLiteral("googleCalendar:") + calendar.id);
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, row, std::move(onToggle));
    line->addWidget(box);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = new QLabel(calendar.summary, row);
    title->setTextFormat(Qt::PlainText);
    if (calendar.primary) title->setStyleSheet(QStringLiteral("font-weight: 700;"));
    texts->addWidget(title);
    const HmColors& colors = hmColors(row);
    QString subtitle;
    QString subtitleColor = colors[u"muted"].name();
    if (calendar.primary) {
        subtitle = uiText(&L::primaryCalendarLabel, "Primary calendar");
        subtitleColor = colors[u"primary"].name();
    } else {
        subtitle = calendar.description;
    }
    if (!subtitle.isEmpty()) {
        auto* sub = new QLabel(row);
        sub->setTextFormat(Qt::PlainText);
        sub->setText(sub->fontMetrics().elidedText(subtitle, Qt::ElideRight, 460));
        sub->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(subtitleColor));
        texts->addWidget(sub);
    }
    line->addLayout(texts, 1);
    auto* swatch = new QLabel(row);
    swatch->setFixedSize(16, 16);
    swatch->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 4px;")
            .arg(QColor::fromRgba(google_event_links::calendarColor(calendar.backgroundColor))
                     .name(QColor::HexArgb)));
    line->addWidget(swatch);
    return row;
}

}  // namespace

GoogleCalendarSelectorDialog::GoogleCalendarSelectorDialog(state::ProviderContainer& container,
                                                           QWidget* parent)
    : QDialog(parent), container_(container), watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("googleCalendarSelector"));
    setWindowTitle(uiText(&L::selectCalendars, "Select Calendars"));
    const QWidget* window = parent ? parent->window() : nullptr;
    setMinimumWidth(window && window->width() < 600 ? 400 : 680);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(uiText(&L::selectCalendars, "Select Calendars"), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    column->addWidget(title);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    body_ = new QWidget(scroll);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body_);
    column->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    save_ = buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    save_->setObjectName(QStringLiteral("googleCalendarSave"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    column->addWidget(buttons);
    watcher_->watch(container_, googleCalendarsProvider(), [this](const auto&) { redraw(); });
}

GoogleCalendarSelectorDialog* GoogleCalendarSelectorDialog::open(QWidget* context,
                                                                 state::ProviderContainer& container) {
    auto* dialog = new GoogleCalendarSelectorDialog(container, context ? context->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->QDialog::open();
    return dialog;
}

void GoogleCalendarSelectorDialog::redraw() {
    delete body_->layout();
    qDeleteAll(body_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    const state::AsyncValue<Accounts> accounts = container_.read(googleCalendarsProvider());
    if (accounts.hasError() && !accounts.isLoading()) {
        ErrorStateOptions failure;
        failure.message = friendlyErrorMessage(accounts.error());
        failure.compact = true;
        bodyLayout_->addWidget(new ErrorState(failure, body_));
        return;
    }
    if (!accounts.hasValue()) {
        auto* loader = new AppLoader(32, {}, {}, body_);
        loader->setFixedHeight(100);
        bodyLayout_->addWidget(loader);
        return;
    }
    const Accounts& list = accounts.value();
    if (!seeded_) {
        seeded_ = true;
        for (const auto& account : list)
            for (const QString& id : account.selected) chosen_.insert(id);
    }
    int rows = 0;
    for (const auto& account : list) {
        for (const GoogleCalendar& calendar : account.calendars) {
            const QString id = calendar.id;
            bodyLayout_->addWidget(googleCalendarRow(
                calendar, chosen_.contains(id),
                [this, id](bool on) {
                    if (on)
                        chosen_.insert(id);
                    else
                        chosen_.remove(id);
                },
                body_));
            ++rows;
        }
    }
    if (rows == 0) {
        auto* none = new QLabel(uiText(&L::noCalendarsFound, "No calendars found"), body_);
        none->setObjectName(QStringLiteral("googleCalendarNone"));
        bodyLayout_->addWidget(none);
    }
    bodyLayout_->addStretch(1);
}

void GoogleCalendarSelectorDialog::save() {
    if (saving_) return;
    saving_ = true;
    save_->setEnabled(false);
    const QPointer<GoogleCalendarSelectorDialog> self(this);
    auto run = [](QPointer<GoogleCalendarSelectorDialog> dialog, state::ProviderContainer& container,
                  QSet<QString> chosen) -> QCoro::Task<> {
        auto call = google_calendar_actions::saveSelectedCalendars(container, chosen);
        const ApiActionResult result = co_await std::move(call);
        if (!dialog) co_return;
        dialog->saving_ = false;
        dialog->save_->setEnabled(true);
        if (result.success())
            dialog->accept();
        else
            SnackBarHelper::showApiError(dialog, result.error());
    };
    run(self, container_, chosen_);
}

}  // namespace hm
