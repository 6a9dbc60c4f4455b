#include "presentation/features/preferences/preferences_screen.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <nlohmann/json.hpp>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/locale_id.h"
#include "data/models/app_currency.h"
#include "data/models/app_locale.h"
#include "data/models/measurement_unit.h"
#include "presentation/common/cards/settings_card.h"
#include "presentation/common/cards/settings_scope_chip.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/colors/color_swatch_tile.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/preferences/preference_tiles.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/dashboard_preferences_state.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
using ChoiceOptions = QList<std::pair<QString, QString>>;

PreferencesScreen::Chooser& chooser() {
    static PreferencesScreen::Chooser installed;
    return installed;
}

std::optional<QString> radioDialog(QWidget* parent, const QString& title, const ChoiceOptions& options,
                                   const QString& selected) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(title);
    styleLabel(heading, TextRole::titleLarge);
    layout->addWidget(heading);
    std::optional<QString> chosen;
    for (const auto& [value, label] : options) {
        auto* radio = new QRadioButton(label);
        radio->setChecked(value == selected);
        QObject::connect(radio, &QRadioButton::clicked, &dialog, [&dialog, &chosen, value = value] {
            chosen = value;
            dialog.accept();
        });
        layout->addWidget(radio);
    }
    dialog.exec();
    return chosen;
}

QString measurementName(MeasurementUnit unit) {
    if (unit == MeasurementUnit::imperial)
        return uiText(&L::imperial, "Imperial") + QStringLiteral(" (in, ft²)");
    return uiText(&L::metric, "Metric") + QStringLiteral(" (cm, m²)");
}

ChoiceOptions roundingOptions(const QString& unitCode) {
    if (unitCode == QStringLiteral("imperial")) {
        ChoiceOptions out;
        for (const char* value : {"1/16", "1/8", "1/4", "1/2", "1"})
            out.append({QString::fromLatin1(value), QString::fromLatin1(value) + QLatin1Char('"')});
        return out;
    }
    ChoiceOptions out;
    for (const char* value : {"0.1", "0.5", "1", "5"})
        out.append({QString::fromLatin1(value), QString::fromLatin1(value) + QStringLiteral(" cm")});
    return out;
}

QString currencyLabel(AppCurrency currency) {
    return AppCurrencyInfo::symbol(currency) + QStringLiteral(" - ") + AppCurrencyInfo::displayName(currency);
}

QString layoutLabel(const QString& value) {
    if (value == QStringLiteral("rows"))
        return uiText(&L::detailScreenLayoutRows, "In rows, one block under the other");
    if (value == QStringLiteral("columns"))
        return uiText(&L::detailScreenLayoutColumns, "In columns, blocks side by side");
    return uiText(&L::detailScreenLayoutAuto, "As the company set it");
}

}  // namespace

void PreferencesScreen::setChooser(Chooser next) {
    chooser() = std::move(next);
}

PreferencesScreen::PreferencesScreen(state::ProviderContainer& container,
                                     std::function<PreferencesAccount()> account, QWidget* parent)
    : QWidget(parent), container_(container), account_(std::move(account)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new SettingsScopeTitle(uiText(&L::preferences, "Preferences"), SettingsScope::personal);
    title->setContentsMargins(24, 16, 24, 8);
    outer->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    settingsWatch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        userSettingsProvider, [this](const state::AsyncValue<UserSettings>&) { render(); }));
    themeWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(appThemeProvider, [this](const ThemeState&) { render(); }));
    dashboardWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(dashboardPreferencesProvider, [this](const DashboardPreferences&) { render(); }));
    if (account_ && account_().isAdmin) {
        calendarWatch_ = std::make_unique<state::ProviderSubscription>(
            container_.listen(calendarSettingsProvider(QString()),
                              [this](const state::AsyncValue<CalendarSettings>&) { render(); }));
    }
    render();
}

PreferencesScreen::~PreferencesScreen() {
    if (settingsWatch_) settingsWatch_->close();
    if (themeWatch_) themeWatch_->close();
    if (dashboardWatch_) dashboardWatch_->close();
    if (calendarWatch_) calendarWatch_->close();
}

void PreferencesScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if ((event->size().width() >= kWideLayout) != twoColumn_) render();
}

QCoro::Task<> PreferencesScreen::runSave(std::function<QCoro::Task<bool>()> action) {
    QPointer<PreferencesScreen> self(this);
    saving_ = true;
    render();
    std::exception_ptr failure;
    try {
        co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        self->saving_ = false;
        self->render();
    }
    if (failure) std::rethrow_exception(failure);
}

void PreferencesScreen::choose(const QString& title, const ChoiceOptions& options, const QString& selected,
                               std::function<std::function<QCoro::Task<bool>()>(const QString&)> action) {
    const std::optional<QString> value =
        chooser() ? chooser()(this, title, options, selected) : radioDialog(this, title, options, selected);
    if (!value) return;
    runSave(action(*value));
}

void PreferencesScreen::render() {
    while (QLayoutItem* item = body_->takeAt(0)) {
        // Hidden at once so the old cards never show under the new ones before they are deleted.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout* layout = item->layout()) {
            while (QLayoutItem* inner = layout->takeAt(0)) {
                if (QWidget* widget = inner->widget()) {
                    widget->hide();
                    widget->deleteLater();
                }
                delete inner;
            }
        }
        delete item;
    }
    twoColumn_ = width() >= kWideLayout;
    const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
    if (settings.hasError()) {
        ErrorStateOptions error;
        error.title = uiText(&L::errorLoadingPreferences, "Error loading preferences");
        error.message = friendlyErrorMessage(settings.error());
        error.onRetry = [this] { container_.notifier(userSettingsProvider)->refresh(); };
        body_->addWidget(new ErrorState(std::move(error)), 1);
        return;
    }
    if (!settings.valueOrNull()) {
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    const PreferencesAccount account = account_ ? account_() : PreferencesAccount{};
    const bool timeClock = account.type == UserType::fabricator && account.hasCompany;
    QList<QWidget*> left;
    QList<QWidget*> right;
    if (twoColumn_) {
        left = {locationCard(), appearanceCard()};
        if (timeClock) left.append(timeClockCard());
        right = {unitsCard(), notificationsCard(), accountCard()};
    } else {
        left = {locationCard(), unitsCard(), appearanceCard(), notificationsCard()};
        if (timeClock) left.append(timeClockCard());
        left.append(accountCard());
    }
    const int side = twoColumn_ ? 32 : 16;
    body_->setContentsMargins(side, twoColumn_ ? 24 : 16, side, twoColumn_ ? 24 : 16);
    auto column = [](const QList<QWidget*>& cards) {
        auto* layout = new QVBoxLayout;
        layout->setSpacing(16);
        for (QWidget* card : cards) layout->addWidget(card);
        layout->addStretch(1);
        return layout;
    };
    if (twoColumn_) {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        row->addLayout(column(left), 1);
        row->addLayout(column(right), 1);
        body_->addLayout(row);
    } else {
        body_->addLayout(column(left));
    }
    body_->addSpacing(32);
    body_->addStretch(1);
}

QWidget* PreferencesScreen::locationCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    const AppLocale locale = AppLocaleInfo::fromCode(s.locale);
    QList<QWidget*> tiles;
    tiles.append(preferenceNavTile(
        Glyph::flag, uiText(&L::language, "Language"), AppLocaleInfo::displayName(locale), [=, this] {
            ChoiceOptions options;
            for (const AppLocale each : {AppLocale::ptBR, AppLocale::enUS, AppLocale::esES, AppLocale::itIT})
                options.append({AppLocaleInfo::code(each), AppLocaleInfo::flag(each) + QStringLiteral("  ") +
                                                               AppLocaleInfo::displayName(each)});
            choose(uiText(&L::language, "Language"), options, s.locale,
                   [this, notifier](const QString& code) {
                       return [this, notifier, code]() -> QCoro::Task<bool> {
                           const bool accepted = co_await notifier->updateLocale(code);
                           // The interface language follows only what the backend accepted.
                           if (accepted)
                               co_await container_.notifier(localeProvider)
                                   ->setLocale(LocaleNotifier::parse(code));
                           co_return accepted;
                       };
                   });
        }));
    tiles.append(preferenceNavTile(Glyph::schedule, uiText(&L::timezone, "Timezone"), s.timezone, [=, this] {
        const ChoiceOptions zones = {
            {QStringLiteral("America/Sao_Paulo"), QStringLiteral("São Paulo (GMT-3)")},
            {QStringLiteral("America/New_York"), QStringLiteral("New York (GMT-5)")},
            {QStringLiteral("America/Los_Angeles"), QStringLiteral("Los Angeles (GMT-8)")},
            {QStringLiteral("America/Chicago"), QStringLiteral("Chicago (GMT-6)")},
            {QStringLiteral("Europe/London"), QStringLiteral("London (GMT+0)")},
            {QStringLiteral("Europe/Madrid"), QStringLiteral("Madrid (GMT+1)")},
            {QStringLiteral("Europe/Paris"), QStringLiteral("Paris (GMT+1)")}};
        choose(uiText(&L::timezone, "Timezone"), zones, s.timezone, [notifier](const QString& value) {
            return [notifier, value] { return notifier->updateTimezone(value); };
        });
    }));
    const QString h12 = uiText(&L::timeFormat12h, "12-hour (2:00 PM)");
    const QString h24 = uiText(&L::timeFormat24h, "24-hour (14:00)");
    tiles.append(preferenceNavTile(Glyph::accessTime, uiText(&L::timeFormat, "Time Format"),
                                   s.timeFormat == QStringLiteral("12h") ? h12 : h24, [=, this] {
                                       choose(uiText(&L::timeFormat, "Time Format"),
                                              {{QStringLiteral("24h"), h24}, {QStringLiteral("12h"), h12}},
                                              s.timeFormat, [notifier](const QString& value) {
                                                  return [notifier, value] {
                                                      return notifier->updateTimeFormat(value);
                                                  };
                                              });
                                   }));
    return new SettingsCard(uiText(&L::location, "Location"), Glyph::language, tiles,
                            SettingsScope::personal);
}

QWidget* PreferencesScreen::unitsCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    QList<QWidget*> tiles;
    tiles.append(preferenceNavTile(
        Glyph::attachMoney, uiText(&L::currency, "Currency"),
        currencyLabel(AppCurrencyInfo::fromCode(s.currency)), [=, this] {
            ChoiceOptions options;
            for (const auto& entry : EnumTraits<AppCurrency>::entries)
                options.append({AppCurrencyInfo::code(entry.value), currencyLabel(entry.value)});
            choose(uiText(&L::currency, "Currency"), options, s.currency, [notifier](const QString& value) {
                return [notifier, value] { return notifier->updateCurrency(value); };
            });
        }));
    const QString whole = uiText(&L::priceEntryModeWhole, "As typed (25 = 25.00)");
    const QString cents = uiText(&L::priceEntryModeCents, "Cents first (2500 = 25.00)");
    tiles.append(preferenceNavTile(
        Glyph::keyboard, uiText(&L::priceEntryMode, "Price typing"),
        s.priceEntryMode == QStringLiteral("whole") ? whole : cents, [=, this] {
            choose(uiText(&L::priceEntryMode, "Price typing"),
                   {{QStringLiteral("cents"), cents}, {QStringLiteral("whole"), whole}}, s.priceEntryMode,
                   [notifier](const QString& value) {
                       return [notifier, value] { return notifier->updatePriceEntryMode(value); };
                   });
        }));
    tiles.append(preferenceNavTile(
        Glyph::viewAgenda, uiText(&L::detailScreenLayout, "Detail screen layout"),
        layoutLabel(s.detailLayout), [=, this] {
            ChoiceOptions options;
            for (const char* value : {"auto", "rows", "columns"})
                options.append({QString::fromLatin1(value), layoutLabel(QString::fromLatin1(value))});
            choose(uiText(&L::detailScreenLayout, "Detail screen layout"), options, s.detailLayout,
                   [notifier](const QString& value) {
                       return [notifier, value] { return notifier->updateDetailLayout(value); };
                   });
        }));
    tiles.append(preferenceNavTile(
        Glyph::squareFoot, uiText(&L::measurementUnit, "Measurement unit"),
        measurementName(measurementUnitFromCode(s.measurementUnit)), [=, this] {
            choose(uiText(&L::measurementUnit, "Measurement unit"),
                   {{QStringLiteral("metric"), measurementName(MeasurementUnit::metric)},
                    {QStringLiteral("imperial"), measurementName(MeasurementUnit::imperial)}},
                   s.measurementUnit, [notifier](const QString& value) {
                       return [notifier, value] { return notifier->updateMeasurementUnit(value); };
                   });
        }));
    const ChoiceOptions rounding = roundingOptions(s.measurementUnit);
    QString roundingText = rounding.first().second;
    for (const auto& [value, label] : rounding)
        if (value == s.defaultRounding) roundingText = label;
    tiles.append(preferenceNavTile(
        Glyph::straighten, uiText(&L::defaultRounding, "Default Rounding"), roundingText, [=, this] {
            choose(uiText(&L::defaultRounding, "Default Rounding"), rounding, s.defaultRounding,
                   [notifier](const QString& value) {
                       return [notifier, value] { return notifier->updateDefaultRounding(value); };
                   });
        }));
    return new SettingsCard(uiText(&L::unitsAndCurrency, "Units & Currency"), Glyph::straighten, tiles,
                            SettingsScope::personal);
}

QWidget* PreferencesScreen::notificationsCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    SettingsNavTileOptions options;
    options.icon = Glyph::notificationsActive;
    options.title = uiText(&L::notifications, "Notifications");
    options.subtitle =
        s.notificationsEnabled
            ? uiText(&L::notifDelivery, "How you get it")
            : uiText(&L::notifAllOff, "Notifications are off. Nothing will be sent by push or email.");
    options.route = QStringLiteral("/settings/notifications");
    options.scope = SettingsScope::personal;
    return new SettingsCard(uiText(&L::notifications, "Notifications"), Glyph::notifications,
                            {new SettingsNavTile(std::move(options))}, SettingsScope::personal);
}

QWidget* PreferencesScreen::timeClockCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    QList<QWidget*> tiles;
    tiles.append(preferenceSwitchTile(
        Glyph::timer, uiText(&L::enableTimeClock, "Enable Time Clock"),
        uiText(&L::enableTimeClockDescription, "Show time clock indicator in the navigation bar"),
        s.timeClockEnabled, !saving_, [this, notifier](bool on) {
            runSave([notifier, on] { return notifier->updateTimeClockEnabled(on); });
        }));
    const PreferencesAccount account = account_ ? account_() : PreferencesAccount{};
    if (account.isAdmin) {
        auto calendarProvider = calendarSettingsProvider(QString());
        const state::AsyncValue<CalendarSettings> calendar = container_.read(calendarProvider);
        if (const CalendarSettings* company = calendar.valueOrNull(); company && !calendar.hasError()) {
            const CalendarSettings current = *company;
            tiles.append(preferenceSwitchTile(
                Glyph::cameraAlt, uiText(&L::requirePhotoOnClock, "Require photo on clock in/out"),
                uiText(&L::requirePhotoOnClockHint, "When on, users must take a photo to clock in and out."),
                current.requireClockPhoto, !saving_,
                [this, calendarProvider, current](bool on) {
                    CalendarSettings next = current;
                    next.requireClockPhoto = on;
                    auto calendarNotifier = container_.notifier(calendarProvider);
                    runSave([calendarNotifier, next]() -> QCoro::Task<bool> {
                        // A refused save keeps the company's settings; the switch shows them again.
                        bool saved = true;
                        try {
                            co_await calendarNotifier->save(next);
                        } catch (...) {
                            saved = false;
                        }
                        co_return saved;
                    });
                },
                new SettingsScopeChip(SettingsScope::company)));
        }
    }
    return new SettingsCard(uiText(&L::timeClock, "Time Clock"), Glyph::accessTimeFilled, tiles,
                            SettingsScope::personal);
}

QWidget* PreferencesScreen::accountCard() {
    const PreferencesAccount account = account_ ? account_() : PreferencesAccount{};
    QList<QWidget*> tiles;
    if (account.type) {
        const char16_t icon = *account.type == UserType::fabricator     ? Glyph::construction
                              : *account.type == UserType::professional ? Glyph::engineering
                                                                        : Glyph::home;
        const QString name =
            *account.type == UserType::fabricator     ? uiText(&L::userTypeFabricator, "Contractor")
            : *account.type == UserType::professional ? uiText(&L::userTypeProfessional, "Professional")
                                                      : uiText(&L::userTypeHomeowner, "Homeowner");
        SettingsNavTileOptions options;
        options.icon = icon;
        options.title = uiText(&L::accountType, "Account type");
        options.subtitle = name;
        options.scope = SettingsScope::personal;
        tiles.append(new SettingsNavTile(std::move(options)));
    }
    return new SettingsCard(uiText(&L::account, "Account"), Glyph::person, tiles, SettingsScope::personal);
}

}  // namespace hm
