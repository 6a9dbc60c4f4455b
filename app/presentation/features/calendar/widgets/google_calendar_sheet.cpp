#include "presentation/features/calendar/widgets/google_calendar_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/connected_calendar_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/google_calendar_actions.h"
#include "presentation/features/calendar/widgets/google_calendar_selector_dialog.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
constexpr QRgb kConnectedGreen = 0xFF2B7A48;

QPushButton* googleSheetButton(char16_t glyph, const QString& text, const QString& name, const QColor& ink,
                               QWidget* parent) {
    auto* button = new QPushButton(glyphIcon(glyph, 18, ink), text, parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    return button;
}

}  // namespace

QWidget* GoogleCalendarSheet::buildContent(AppBottomSheet* sheet, bool connected,
                                           const std::optional<QString>& email) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("googleCalendarSheet"));
    const HmColors colors = hmColors(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 8, 24, 24);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(box);
    icon->setPixmap(
        glyphIcon(Glyph::event, 28, connected ? QColor::fromRgba(kConnectedGreen) : colors[u"muted"])
            .pixmap(28, 28));
    header->addWidget(icon);
    auto* title = new QLabel(QStringLiteral("Google Calendar"), box);
    styleLabel(title, TextRole::titleMedium);
    header->addWidget(title, 1);
    if (connected) {
        auto* badge = new QLabel(uiText(&L::connected, "Connected"), box);
        badge->setObjectName(QStringLiteral("googleCalendarConnectedBadge"));
        badge->setStyleSheet(
            QStringLiteral("QLabel { color: #2B7A48; background: #E3F1E8; font-weight: 700;"
                           " border-radius: 8px; padding: 2px 8px; }"));
        header->addWidget(badge);
    }
    column->addLayout(header);

    auto finishWith = [sheet](const char* choice) {
        return [sheet, choice] { sheet->finish(QString::fromLatin1(choice)); };
    };
    if (connected) {
        if (email) {
            auto* mail = new QLabel(*email, box);
            mail->setTextFormat(Qt::PlainText);
            mail->setObjectName(QStringLiteral("googleCalendarEmail"));
            mail->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(colors[u"muted"].name()));
            column->addWidget(mail);
        }
        auto* select = googleSheetButton(Glyph::checklist, uiText(&L::selectCalendars, "Select Calendars"),
                                         QStringLiteral("googleCalendarSelect"), colors[u"ink"], box);
        QObject::connect(select, &QPushButton::clicked, box, finishWith(kSelect));
        column->addWidget(select);
        select->setProperty("hmVariant", QStringLiteral("outlined"));
        auto* drop = googleSheetButton(Glyph::linkOff, uiText(&L::disconnect, "Disconnect"),
                                       QStringLiteral("googleCalendarDisconnect"), colors[u"danger"], box);
        drop->setProperty("hmVariant", QStringLiteral("outlinedDanger"));
        QObject::connect(drop, &QPushButton::clicked, box, finishWith(kDisconnect));
        column->addWidget(drop);
    } else {
        auto* hint =
            new QLabel(uiText(&L::connectGoogleCalendarHint,
                              "Connect your Google account to see your Google Calendar events here."),
                       box);
        hint->setWordWrap(true);
        column->addWidget(hint);
        auto* connect =
            googleSheetButton(Glyph::link, uiText(&L::connectGoogleCalendar, "Connect Google Calendar"),
                              QStringLiteral("googleCalendarConnect"), QColor::fromRgb(HmFixed::kWhite), box);
        QObject::connect(connect, &QPushButton::clicked, box, finishWith(kConnect));
        column->addWidget(connect);
    }
    return box;
}

QCoro::Task<> GoogleCalendarSheet::showConnectSheet(QWidget* context, state::ProviderContainer& container) {
    const QPointer<QWidget> guard(context);
    const auto status = container.read(googleCalendarStatusProvider());
    const bool connected = status.hasValue() && status.value().connected;
    std::optional<QString> email;
    if (status.hasValue() && !status.value().accounts.empty()) email = status.value().accounts.front().email;

    auto shown = AppBottomSheet::showSimple(
        context, [connected, email](AppBottomSheet* sheet) { return buildContent(sheet, connected, email); });
    const std::optional<QVariant> choice = co_await std::move(shown);
    if (!guard || !choice) co_return;
    const QString picked = choice->toString();
    if (picked == QLatin1String(kSelect)) {
        GoogleCalendarSelectorDialog::open(context, container);
    } else if (picked == QLatin1String(kConnect)) {
        auto call = google_calendar_actions::connect(container);
        const ApiActionResult result = co_await std::move(call);
        if (guard && !result.success()) SnackBarHelper::showApiError(guard, result.error());
    } else if (picked == QLatin1String(kDisconnect)) {
        auto call = google_calendar_actions::disconnect(container);
        const ApiActionResult result = co_await std::move(call);
        if (!guard) co_return;
        if (result.success())
            SnackBarHelper::showSuccess(
                guard, uiText(&L::googleCalendarDisconnected, "Google Calendar disconnected"));
        else
            SnackBarHelper::showApiError(guard, result.error());
    }
}

}  // namespace hm
