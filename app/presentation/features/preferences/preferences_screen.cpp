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
#include "presentation/features/preferences/appearance_choices.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
using Options = QList<std::pair<QString, QString>>;

PreferencesScreen::Chooser& chooser() {
    static PreferencesScreen::Chooser installed;
    return installed;
}

std::optional<QString> radioDialog(QWidget* parent, const QString& title, const Options& options,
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

Options roundingOptions(const QString& unitCode) {
    if (unitCode == QStringLiteral("imperial")) {
        Options out;
        for (const char* value : {"1/16", "1/8", "1/4", "1/2", "1"})
            out.append({QString::fromLatin1(value), QString::fromLatin1(value) + QLatin1Char('"')});
        return out;
    }
    Options out;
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

QString themeLabel(const QString& value) {
    if (value == QStringLiteral("light")) return uiText(&L::themeLight, "Light");
    if (value == QStringLiteral("dark")) return uiText(&L::themeDark, "Dark");
    return uiText(&L::themeSystem, "System");
}

char16_t themeIcon(const QString& value) {
    if (value == QStringLiteral("light")) return Glyph::lightMode;
    if (value == QStringLiteral("dark")) return Glyph::darkMode;
    return Glyph::brightnessAuto;
}

QWidget* navTile(char16_t icon, const QString& title, const QString& subtitle, std::function<void()> onTap) {
    SettingsNavTileOptions options;
    options.icon = icon;
    options.title = title;
    options.subtitle = subtitle;
    options.onTap = std::move(onTap);
    options.scope = SettingsScope::personal;
    return new SettingsNavTile(std::move(options));
}

QWidget* switchTile(char16_t icon, const QString& title, const QString& subtitle, bool on, bool enabled,
                    std::function<void(bool)> onToggle, QWidget* afterTitle = nullptr) {
    auto* toggle = new ToggleSwitch;
    toggle->setChecked(on);
    toggle->setEnabled(enabled);
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [onToggle](bool value) { onToggle(value); });
    SettingsNavTileOptions options;
    options.icon = icon;
    options.title = title;
    options.subtitle = subtitle;
    options.trailing = toggle;
    options.scope = SettingsScope::personal;
    auto* tile = new SettingsNavTile(std::move(options));
    if (!afterTitle) return tile;
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    rowLayout->addWidget(tile, 1);
    rowLayout->addWidget(afterTitle);
    return row;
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

void PreferencesScreen::choose(const QString& title, const Options& options, const QString& selected,
                               std::function<std::function<QCoro::Task<bool>()>(const QString&)> action) {
    const std::optional<QString> value =
        chooser() ? chooser()(this, title, options, selected) : radioDialog(this, title, options, selected);
    if (!value) return;
    runSave(action(*value));
}

void PreferencesScreen::render() {
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        if (QLayout* layout = item->layout()) {
            while (QLayoutItem* inner = layout->takeAt(0)) {
                if (QWidget* widget = inner->widget()) widget->deleteLater();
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
    tiles.append(
        navTile(Glyph::flag, uiText(&L::language, "Language"), AppLocaleInfo::displayName(locale), [=, this] {
            Options options;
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
    tiles.append(navTile(Glyph::schedule, uiText(&L::timezone, "Timezone"), s.timezone, [=, this] {
        const Options zones = {{QStringLiteral("America/Sao_Paulo"), QStringLiteral("São Paulo (GMT-3)")},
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
    tiles.append(navTile(Glyph::accessTime, uiText(&L::timeFormat, "Time Format"),
                         s.timeFormat == QStringLiteral("12h") ? h12 : h24, [=, this] {
                             choose(uiText(&L::timeFormat, "Time Format"),
                                    {{QStringLiteral("24h"), h24}, {QStringLiteral("12h"), h12}},
                                    s.timeFormat, [notifier](const QString& value) {
                                        return
                                            [notifier, value] { return notifier->updateTimeFormat(value); };
                                    });
                         }));
    return new SettingsCard(uiText(&L::location, "Location"), Glyph::language, tiles,
                            SettingsScope::personal);
}

QWidget* PreferencesScreen::unitsCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    QList<QWidget*> tiles;
    tiles.append(navTile(
        Glyph::attachMoney, uiText(&L::currency, "Currency"),
        currencyLabel(AppCurrencyInfo::fromCode(s.currency)), [=, this] {
            Options options;
            for (const auto& entry : EnumTraits<AppCurrency>::entries)
                options.append({AppCurrencyInfo::code(entry.value), currencyLabel(entry.value)});
            choose(uiText(&L::currency, "Currency"), options, s.currency, [notifier](const QString& value) {
                return [notifier, value] { return notifier->updateCurrency(value); };
            });
        }));
    const QString whole = uiText(&L::priceEntryModeWhole, "As typed (25 = 25.00)");
    const QString cents = uiText(&L::priceEntryModeCents, "Cents first (2500 = 25.00)");
    tiles.append(navTile(Glyph::keyboard, uiText(&L::priceEntryMode, "Price typing"),
                         s.priceEntryMode == QStringLiteral("whole") ? whole : cents, [=, this] {
                             choose(uiText(&L::priceEntryMode, "Price typing"),
                                    {{QStringLiteral("cents"), cents}, {QStringLiteral("whole"), whole}},
                                    s.priceEntryMode, [notifier](const QString& value) {
                                        return [notifier, value] {
                                            return notifier->updatePriceEntryMode(value);
                                        };
                                    });
                         }));
    tiles.append(
        navTile(Glyph::viewAgenda, uiText(&L::detailScreenLayout, "Detail screen layout"),
                layoutLabel(s.detailLayout), [=, this] {
                    Options options;
                    for (const char* value : {"auto", "rows", "columns"})
                        options.append({QString::fromLatin1(value), layoutLabel(QString::fromLatin1(value))});
                    choose(uiText(&L::detailScreenLayout, "Detail screen layout"), options, s.detailLayout,
                           [notifier](const QString& value) {
                               return [notifier, value] { return notifier->updateDetailLayout(value); };
                           });
                }));
    tiles.append(
        navTile(Glyph::squareFoot, uiText(&L::measurementUnit, "Measurement unit"),
                measurementName(measurementUnitFromCode(s.measurementUnit)), [=, this] {
                    choose(uiText(&L::measurementUnit, "Measurement unit"),
                           {{QStringLiteral("metric"), measurementName(MeasurementUnit::metric)},
                            {QStringLiteral("imperial"), measurementName(MeasurementUnit::imperial)}},
                           s.measurementUnit, [notifier](const QString& value) {
                               return [notifier, value] { return notifier->updateMeasurementUnit(value); };
                           });
                }));
    const Options rounding = roundingOptions(s.measurementUnit);
    QString roundingText = rounding.first().second;
    for (const auto& [value, label] : rounding)
        if (value == s.defaultRounding) roundingText = label;
    tiles.append(
        navTile(Glyph::straighten, uiText(&L::defaultRounding, "Default Rounding"), roundingText, [=, this] {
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
    tiles.append(
        switchTile(Glyph::timer, uiText(&L::enableTimeClock, "Enable Time Clock"),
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
            tiles.append(switchTile(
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

QWidget* PreferencesScreen::appearanceCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    QList<QWidget*> tiles;
    tiles.append(navTile(themeIcon(s.theme), uiText(&L::theme, "Theme"), themeLabel(s.theme), [=, this] {
        Options options;
        for (const char* value : {"system", "light", "dark"})
            options.append({QString::fromLatin1(value), themeLabel(QString::fromLatin1(value))});
        choose(uiText(&L::theme, "Theme"), options, s.theme, [this, notifier](const QString& value) {
            return [this, notifier, value]() -> QCoro::Task<bool> {
                const bool accepted = co_await notifier->updateTheme(value);
                // The look changes only once the backend kept the choice.
                if (accepted) {
                    const AppThemeMode mode = value == QStringLiteral("light")  ? AppThemeMode::light
                                              : value == QStringLiteral("dark") ? AppThemeMode::dark
                                                                                : AppThemeMode::system;
                    co_await container_.notifier(appThemeProvider)->setThemeMode(mode);
                }
                co_return accepted;
            };
        });
    }));
    return new SettingsCard(uiText(&L::appearance, "Appearance"), Glyph::palette, tiles,
                            SettingsScope::personal);
}

QString PreferencesScreen::presetLabel(const QString& id) {
    if (id == QStringLiteral("default")) return uiText(&L::fontSizeDefault, "Default");
    if (id == QStringLiteral("warm_earth")) return uiText(&L::presetWarmEarth, "Warm Earth");
    if (id == QStringLiteral("forest_green")) return uiText(&L::presetForestGreen, "Forest");
    if (id == QStringLiteral("ocean")) return uiText(&L::presetOcean, "Ocean");
    if (id == QStringLiteral("sunset")) return uiText(&L::presetSunset, "Sunset");
    if (id == QStringLiteral("slate")) return uiText(&L::presetSlate, "Slate");
    return id;
}

void PreferencesScreen::applyAccent(const QColor& chosen) {
    const bool builtIn = chosen.rgba() == kBuiltInAccent;
    auto theme = container_.notifier(appThemeProvider);
    // The new look shows at once; the backend copy follows and a refusal does not undo it here.
    theme->setSeedColor(builtIn ? std::nullopt : std::optional<QColor>(chosen));
    const std::optional<Json> custom = customThemeForAccent(chosen, container_.read(appThemeProvider));
    auto notifier = container_.notifier(userSettingsProvider);
    runSave([notifier, custom] { return notifier->updateCustomTheme(custom); });
}

QWidget* PreferencesScreen::accentBlock() {
    const ThemeState theme = container_.read(appThemeProvider);
    const QRgb shown = theme.seedColor ? theme.seedColor->rgba() : kBuiltInAccent;
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto* heading = new QLabel(uiText(&L::themeColor, "Theme Color"));
    styleLabel(heading, TextRole::titleSmall);
    layout->addWidget(heading);
    auto* presetsLabel = new QLabel(uiText(&L::presets, "Presets"));
    styleLabel(presetsLabel, TextRole::labelMedium);
    layout->addWidget(presetsLabel);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(8);
    for (const ThemePresetChoice& preset : themePresets()) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(4);
        ColorSwatchTile::Options options;
        options.color = QColor::fromRgba(preset.color);
        options.isSelected = preset.color == shown;
        options.shape = ColorSwatchTile::Shape::circle;
        options.onTap = [this, color = preset.color] { applyAccent(QColor::fromRgba(color)); };
        cell->addWidget(new ColorSwatchTile(options), 0, Qt::AlignHCenter);
        auto* label = new QLabel(presetLabel(preset.id));
        styleLabel(label, TextRole::labelSmall, {}, preset.color == shown ? QFont::Bold : QFont::Normal);
        cell->addWidget(label, 0, Qt::AlignHCenter);
        strip->addLayout(cell);
    }
    strip->addStretch(1);
    layout->addLayout(strip);
    auto* moreLabel = new QLabel(uiText(&L::moreColors, "More colors"));
    styleLabel(moreLabel, TextRole::labelMedium);
    layout->addWidget(moreLabel);
    auto* palette = new QGridLayout;
    palette->setSpacing(8);
    const QList<QRgb>& colors = accentPalette();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        ColorSwatchTile::Options options;
        options.color = QColor::fromRgba(colors[i]);
        options.isSelected = colors[i] == shown;
        options.size = 40;
        options.shape = ColorSwatchTile::Shape::circle;
        options.onTap = [this, color = colors[i]] { applyAccent(QColor::fromRgba(color)); };
        palette->addWidget(new ColorSwatchTile(options), static_cast<int>(i / 10), static_cast<int>(i % 10));
    }
    palette->setColumnStretch(10, 1);
    layout->addLayout(palette);
    return block;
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
