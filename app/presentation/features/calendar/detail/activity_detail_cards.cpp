#include "presentation/features/calendar/detail/activity_detail_cards.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/contact_links.h"
#include "core/utils/date_format_context.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/detail/activity_detail_rules.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/activity_detail_state.h"
#include "presentation/features/calendar/widgets/activity_state_chip.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* cardText(const QString& text, QWidget* parent, TextRole role = TextRole::bodyMedium) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // texts from data are never markup
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleLabel(label, role);
    return label;
}

QWidget* cardColumn(QList<QWidget*> rows) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget* row : rows)
        if (row) column->addWidget(row);
    return body;
}

QString activityTitleOf(state::ProviderContainer& container, const ScheduledActivity& activity) {
    if (activity.project) {
        const QString title =
            activity.project->customTitle.value_or(activity.project->title.value_or(QString()));
        if (!title.trimmed().isEmpty()) return title.trimmed();
    }
    return activity_look::scheduledActivityTypeLabel(container, activity);
}

QString countdownText(const ScheduledActivity& activity) {
    if (!activity.scheduledDate || !activity.scheduledTime) return {};
    const QDate day = calendar_day::civilDate(*activity.scheduledDate);
    const QTime time = QTime::fromString(*activity.scheduledTime, QStringLiteral("HH:mm"));
    if (!time.isValid()) return {};
    const QDateTime start(day, time);
    const qint64 minutes = Clock::instance().now().toLocalTime().secsTo(start) / 60;
    if (minutes <= 0 || minutes > 48 * 60) return {};
    return minutes < 60 ? QStringLiteral("in %1 min").arg(minutes)
                        : QStringLiteral("in %1h %2min").arg(minutes / 60).arg(minutes % 60);
}

// The visit's confirmation switch and, while it is not confirmed, the request to the client by e-mail or
// WhatsApp. The switch shows the stored status until the activity is read again.
QWidget* confirmationRow(state::ProviderContainer& container, const ScheduledActivity& activity,
                         QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("confirmationRow"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 4);
    const bool confirmed = activity.status == ScheduledActivityStatus::confirmed;
    auto* toggle =
        new QCheckBox(uiText(&L::activityInitialStatus, "Initial status") + QStringLiteral(" \u00B7 ") +
                          (confirmed ? uiText(&L::activityInitialStatusConfirmed, "Confirmed")
                                     : uiText(&L::activityInitialStatusUnconfirmed, "Unconfirmed")),
                      box);
    toggle->setObjectName(QStringLiteral("confirmationSwitch"));
    toggle->setChecked(confirmed);
    toggle->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;")
                              .arg(confirmed ? QStringLiteral("#2B7A48") : QStringLiteral("#8C5A00")));
    column->addWidget(toggle);
    state::ProviderContainer* store = &container;
    const QString id = activity.id;
    QObject::connect(toggle, &QCheckBox::clicked, box, [box, toggle, store, id, confirmed] {
        toggle->setChecked(confirmed);  // the stored status decides, once the activity is read again
        [](QPointer<QWidget> view, state::ProviderContainer* store, QString id,
           bool confirm) -> QCoro::Task<> {
            auto call = confirm ? confirmActivity(*store, id) : unconfirmActivity(*store, id);
            const ApiActionResult result = co_await std::move(call);
            if (!view) co_return;
            if (result.success())
                SnackBarHelper::showSuccess(
                    view, confirm ? uiText(&L::activityConfirmedSuccess, "Activity confirmed")
                                  : uiText(&L::activityUnconfirmedSuccess, "Activity marked as unconfirmed"));
            else
                SnackBarHelper::showActionFailure(
                    view, result.error(),
                    uiText(&L::errorCompletingActivityMsg, "Error completing activity"));
        }(box, store, id, !confirmed);
    });
    if (confirmed || !activity.project || !activity.project->client) return box;
    const Client& client = *activity.project->client;
    const std::optional<QString> phone =
        contact_links::resolveClientPhone(client.cell, client.phone, client.phone2);
    const QString email = client.email.value_or(QString()).trimmed();
    if (!phone && email.isEmpty()) return box;
    QString sender;
    if (const auto& user = container.read(authProvider).user; user && user->company) {
        sender = user->company->tradeName.value_or(QString()).trimmed();
        if (sender.isEmpty()) sender = user->company->name;
    }
    const AppLocalizations& texts = uiTexts();
    const QString typeLabel = activity_look::scheduledActivityTypeLabel(container, activity);
    std::optional<QDate> day;
    if (activity.scheduledDate) day = calendar_day::civilDate(*activity.scheduledDate);
    const QString message = confirmationRequestMessage(
        texts, {client.name, sender, typeLabel, day, activity.scheduledTime.value_or(QString()),
                activity.fullAddress()});
    auto* heading = new QLabel(uiText(&L::askClientToConfirm, "Ask client to confirm"), box);
    styleLabel(heading, TextRole::bodyMedium, {}, 600);
    column->addWidget(heading);
    auto* row = new QHBoxLayout;
    auto launch = [box](QString link) {
        [](QPointer<QWidget> view, QUrl url) -> QCoro::Task<> {
            // Mail and messaging links open only through the contact launcher; the texts are percent-encoded.
            auto open = contact_links::launchContactUri(url);
            const bool opened = co_await std::move(open);
            if (!opened && view)
                SnackBarHelper::showError(view, uiText(&L::contactActionUnavailable,
                                                       "This action isn't available on this device."));
        }(box, QUrl(link));
    };
    if (!email.isEmpty()) {
        auto* mail = new QPushButton(glyphIcon(Glyph::emailOutline, 16, hmColors()[u"primary"]),
                                     QStringLiteral("Email"), box);
        mail->setProperty("hmVariant", QStringLiteral("outlined"));
        const QString link =
            contact_links::buildMailtoUri(email, texts.confirmRequestEmailSubject(typeLabel), message);
        QObject::connect(mail, &QPushButton::clicked, box, [launch, link] { launch(link); });
        row->addWidget(mail);
    }
    if (phone) {
        auto* chat = new QPushButton(glyphIcon(Glyph::chat, 16, hmColors()[u"primary"]),
                                     QStringLiteral("WhatsApp"), box);
        chat->setProperty("hmVariant", QStringLiteral("outlined"));
        const QString link = contact_links::buildWhatsappUri(*phone, message, client.country);
        QObject::connect(chat, &QPushButton::clicked, box, [launch, link] { launch(link); });
        row->addWidget(chat);
    }
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

}  // namespace

namespace activity_cards {

QString pageDateTime(const QDateTime& when) {
    // The language's numeric date and a 24-hour time, whatever the user's clock setting.
    const QDateTime local = when.toLocalTime();
    return date_text::withSkeleton(local, uiTexts().locale().tag(), QStringLiteral("yMd")) + u' ' +
           local.time().toString(QStringLiteral("HH:mm"));
}

QWidget* header(state::ProviderContainer& container, const ScheduledActivity& activity) {
    const QColor color = activity_look::scheduledActivityColor(container, activity);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(body);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        getIconFromName(activity_look::scheduledActivityIcon(container, activity), 24, color).pixmap(24, 24));
    QColor tint = color;
    tint.setAlphaF(0.15);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 22px;").arg(tint.name(QColor::HexArgb)));
    top->addWidget(icon);
    auto* names = new QVBoxLayout;
    auto* title = cardText(activityTitleOf(container, activity), body, TextRole::titleLarge);
    title->setObjectName(QStringLiteral("activityTitle"));
    names->addWidget(title);
    auto* type =
        cardText(activity_look::scheduledActivityTypeLabel(container, activity), body, TextRole::bodyMedium);
    type->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    names->addWidget(type);
    top->addLayout(names, 1);
    top->addWidget(new ActivityStateChip(activity.currentState(), body), 0, Qt::AlignTop);
    column->addLayout(top);
    if (activity.isOverdue()) {
        auto* overdue =
            cardText(QStringLiteral("\u26A0 ") + activityStateLabel(ActivityCurrentState::overdue), body);
        overdue->setStyleSheet(QStringLiteral("color: #BF2E28; font-weight: 600;"));
        column->addWidget(overdue);
    }
    if (activity.canToggleConfirmation()) column->addWidget(confirmationRow(container, activity, body));
    if (activity.project) {
        const QString projectId = activity.project->id;
        InfoRowOptions open;
        open.onTap = [projectId] {
            navigateFromShell(
                QStringLiteral("/projects/") + QString::fromLatin1(QUrl::toPercentEncoding(projectId)), true);
        };
        column->addWidget(new InfoRow(uiText(&L::requisitionProject, "Job"),
                                      activityTitleOf(container, activity), Glyph::folderOpen, open, body));
        if (activity.project->client && !activity.project->client->name.trimmed().isEmpty())
            column->addWidget(new InfoRow(uiText(&L::customer, "Customer"), activity.project->client->name,
                                          Glyph::person, {}, body));
    }
    return new SectionCard(SectionCardOptions{.padding = 16, .accent = color}, body);
}

QWidget* notes(const ScheduledActivity& activity, std::function<void()> onEdit) {
    auto* edit = new QPushButton(glyphIcon(Glyph::edit, 16, hmColors()[u"primary"]), QString());
    edit->setObjectName(QStringLiteral("editNotesButton"));
    edit->setProperty("hmVariant", QStringLiteral("icon"));
    edit->setToolTip(uiText(&L::edit, "Edit"));
    QObject::connect(edit, &QPushButton::clicked, edit, [onEdit] {
        if (onEdit) onEdit();
    });
    const QString text = activity.notes.value_or(QString()).trimmed();
    QLabel* shown = cardText(text.isEmpty() ? QStringLiteral("\u2014") : text, nullptr);
    shown->setObjectName(QStringLiteral("activityNotesText"));
    if (text.isEmpty()) styleLabel(shown, TextRole::bodyMedium, hmColors()[u"muted"]);
    return new SectionCard(
        SectionCardOptions{
            .title = uiText(&L::elementNotes, "Notes"), .icon = Glyph::notes, .trailing = edit},
        shown);
}

QWidget* schedule(const ScheduledActivity& activity, QWidget* timeTracking,
                  std::function<void()> onReschedule, bool embedAddress) {
    QList<QWidget*> rows;
    if (activity.scheduledDate) {
        const QDate day = calendar_day::civilDate(*activity.scheduledDate);
        QString when = date_text::withSkeleton(QDateTime(day, QTime(12, 0)), uiTexts().locale().tag(),
                                               QStringLiteral("yMd"));
        if (activity.scheduledTime) when += u' ' + *activity.scheduledTime;
        if (activity.endTime) when += QStringLiteral(" \u2013 ") + *activity.endTime;
        rows << new InfoRow(uiText(&L::date, "Date"), when, Glyph::event);
    }
    if (activity.durationMinutes)
        rows << new InfoRow(uiText(&L::duration, "Duration"),
                            QStringLiteral("%1 min").arg(*activity.durationMinutes), Glyph::timer);
    if (activity.assignedUser)
        rows << new InfoRow(uiText(&L::assignedTo, "Assigned to"), activity.assignedUser->name,
                            Glyph::person);
    const QString countdown = countdownText(activity);
    if (!countdown.isEmpty()) {
        auto* soon = cardText(countdown, nullptr);
        soon->setObjectName(QStringLiteral("scheduleCountdown"));
        soon->setStyleSheet(QStringLiteral("color: #1E5DA3; font-weight: 600;"));
        rows << soon;
    }
    // The departure tile's place: it fills once the route information of the editor's area is in.
    auto* departure = new QWidget;
    departure->setObjectName(QStringLiteral("departureSlot"));
    departure->hide();
    rows << departure;
    if (embedAddress && !activity.fullAddress().trimmed().isEmpty())
        rows << new InfoRow(uiText(&L::supplierAddress, "Address"), activity.fullAddress(),
                            Glyph::locationOn);
    if (onReschedule) {
        auto* move = new QPushButton(glyphIcon(Glyph::schedule, 16, hmColors()[u"primary"]),
                                     uiText(&L::reschedule, "Reschedule"));
        move->setObjectName(QStringLiteral("scheduleRescheduleButton"));
        move->setProperty("hmVariant", QStringLiteral("outlined"));
        QObject::connect(move, &QPushButton::clicked, move, [onReschedule] { onReschedule(); });
        rows << move;
    }
    if (timeTracking) {
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        rows << rule << timeTracking;
    }
    return new SectionCard(
        SectionCardOptions{.title = uiText(&L::schedule, "Schedule"), .icon = Glyph::calendar},
        cardColumn(rows));
}

QWidget* address(const ScheduledActivity& activity) {
    const QString full = activity.fullAddress().trimmed();
    auto* open = new QPushButton(glyphIcon(Glyph::map, 16, hmColors()[u"primary"]),
                                 uiText(&L::openInMaps, "Open in maps"));
    open->setObjectName(QStringLiteral("openMapsButton"));
    open->setProperty("hmVariant", QStringLiteral("outlined"));
    QObject::connect(open, &QPushButton::clicked, open, [full, activity] {
        // Only an https search link leaves the program; the address travels percent-encoded.
        QUrl url(QStringLiteral("https://www.google.com/maps/search/"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
        const QString where = activity.latitude && activity.longitude
                                  ? QStringLiteral("%1,%2").arg(*activity.latitude).arg(*activity.longitude)
                                  : full;
        query.addQueryItem(QStringLiteral("query"), QString::fromLatin1(QUrl::toPercentEncoding(where)));
        url.setQuery(query);
        contact_links::launchWebUri(url);
    });
    return new SectionCard(
        SectionCardOptions{.title = uiText(&L::supplierAddress, "Address"), .icon = Glyph::locationOn},
        cardColumn({cardText(full, nullptr), open}));
}

QWidget* participants(const ScheduledActivity& activity) {
    QList<QWidget*> rows;
    for (const User& person : activity.participants) {
        auto* row =
            new InfoRow(person.email.isEmpty() ? QString() : person.email, person.name, Glyph::person);
        rows << row;
    }
    return new SectionCard(
        SectionCardOptions{.title = uiText(&L::participants, "Participants"), .icon = Glyph::people},
        cardColumn(rows));
}

QWidget* reason(const QString& title, const QString& text, const char* objectName) {
    // The name goes on the text: the card's own name carries its look.
    QLabel* shown = cardText(text.trimmed(), nullptr);
    shown->setObjectName(QString::fromLatin1(objectName));
    return new SectionCard(SectionCardOptions{.title = title, .icon = Glyph::infoOutline}, shown);
}

QWidget* history(state::ProviderContainer& container, const ScheduledActivity& activity) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (activity.startedAt)
        column->addWidget(new InfoRow(
            uiText(&L::startedLabel, "Started"),
            pageDateTime(activity.startedAt->toQDateTime()) +
                (activity.startedByName ? QStringLiteral(" \u00B7 ") + *activity.startedByName : QString()),
            Glyph::playArrow, {}, body));
    if (activity.completedAt)
        column->addWidget(
            new InfoRow(uiText(&L::completed, "Completed"),
                        pageDateTime(activity.completedAt->toQDateTime()) +
                            (activity.completedByName ? QStringLiteral(" \u00B7 ") + *activity.completedByName
                                                      : QString()),
                        Glyph::checkCircle, {}, body));
    auto* entries = new QVBoxLayout;
    column->addLayout(entries);
    auto* watcher = new state::Watcher(body);
    watcher->watch(container, activityAuditLogsProvider(activity.id), [body, entries](const auto& value) {
        while (QLayoutItem* item = entries->takeAt(0)) {
            if (QWidget* w = item->widget()) w->deleteLater();
            delete item;
        }
        if (!value.hasValue()) return;
        int shown = 0;
        for (const AuditLog& log : value.value()) {
            if (++shown > 20) break;
            const QString what = log.description.value_or(log.event.value_or(QString()));
            const QString who = log.causerName.value_or(QString());
            entries->addWidget(new InfoRow(pageDateTime(log.createdAt.toQDateTime()),
                                           who.isEmpty() ? what : who + QStringLiteral(" \u00B7 ") + what,
                                           Glyph::history, {}, body));
        }
    });
    return new SectionCard(
        SectionCardOptions{.title = uiText(&L::history, "History"), .icon = Glyph::history}, body);
}

QWidget* files(state::ProviderContainer& container, const ScheduledActivity& activity) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* watcher = new state::Watcher(body);
    const std::pair<QString, QString> key{activity.id, activity.projectId.value_or(QString())};
    state::ProviderContainer* store = &container;
    watcher->watch(container, activityFolderProvider(key), [body, column, store, key](const auto& value) {
        while (QLayoutItem* item = column->takeAt(0)) {
            if (QWidget* w = item->widget()) w->deleteLater();
            delete item;
        }
        if (value.isLoading() && !value.hasValue()) {
            column->addWidget(new AppLoader(40, {}, {}, body), 0, Qt::AlignCenter);
            return;
        }
        if (value.hasError() && !value.hasValue()) {
            ErrorStateOptions options;
            options.title = uiText(&L::errorLoadingData, "Error loading data");
            options.compact = true;
            options.onRetry = [store, key] { store->invalidate(activityFolderProvider(key)); };
            column->addWidget(new ErrorState(std::move(options), body));
            return;
        }
        const ProjectFolder& folder = value.value();
        if (folder.files.empty()) {
            column->addWidget(cardText(uiText(&L::noFilesYet, "No files yet"), body));
            return;
        }
        for (const ProjectFile& file : folder.files)
            column->addWidget(
                new InfoRow(file.mimeType.value_or(QString()), file.name, Glyph::insertDriveFile, {}, body));
    });
    body->setObjectName(QStringLiteral("activityFilesCard"));  // the card's own name carries its look
    return new SectionCard(
        SectionCardOptions{.title = uiText(&L::activityFiles, "Activity Files"), .icon = Glyph::folderOpen},
        body);
}

}  // namespace activity_cards

void editActivityNotes(QWidget* view, state::ProviderContainer& container,
                       const ScheduledActivity& activity) {
    [](QPointer<QWidget> view, state::ProviderContainer* container,
       ScheduledActivity activity) -> QCoro::Task<> {
        QString typed = activity.notes.value_or(QString());
        while (view) {
            auto* dialog = new QDialog(view->window());
            dialog->setObjectName(QStringLiteral("activityNotesDialog"));
            dialog->setWindowTitle(uiText(&L::elementNotes, "Notes"));
            dialog->setMinimumWidth(420);
            auto* column = new QVBoxLayout(dialog);
            auto* field = new QPlainTextEdit(dialog);
            field->setPlainText(typed);
            column->addWidget(field);
            auto* buttons = new QHBoxLayout;
            buttons->addStretch(1);
            auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), dialog);
            cancel->setProperty("hmVariant", QStringLiteral("text"));
            auto* save = new QPushButton(uiText(&L::save, "Save"), dialog);
            buttons->addWidget(cancel);
            buttons->addWidget(save);
            column->addLayout(buttons);
            QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
            QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
            auto kept = std::make_shared<QString>();
            QObject::connect(dialog, &QDialog::accepted, dialog,
                             [kept, field] { *kept = field->toPlainText(); });
            auto shown = runDialog(dialog);
            if (co_await std::move(shown) != QDialog::Accepted || !view) co_return;
            typed = *kept;
            auto call = updateActivityNotes(*container, activity.id, typed, std::nullopt);
            const UpdateActivityResult result = co_await std::move(call);
            if (!view) co_return;
            if (result.success()) {
                SnackBarHelper::showSuccess(view, uiText(&L::activityUpdated, "Activity updated!"));
                co_return;
            }
            // The typed notes are kept: the dialog opens again with them.
            SnackBarHelper::showError(view, result.errorMessage().value_or(uiText(
                                                &L::errorUpdatingActivity, "Error updating activity")));
        }
    }(view, &container, activity);
}

}  // namespace hm
