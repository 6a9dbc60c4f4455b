#include "presentation/features/onboarding/initial_preferences_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/constants/app_locale.h"
#include "core/state/provider_container.h"
#include "core/utils/locale_detector.h"
#include "data/models/app_currency.h"
#include "data/models/app_locale.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/drop_replaced_widget.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QList<QPair<QString, QString>>& offeredTimezones() {
    static const QList<QPair<QString, QString>> zones = {
        {QStringLiteral("America/Sao_Paulo"), QStringLiteral("São Paulo (GMT-3)")},
        {QStringLiteral("America/New_York"), QStringLiteral("New York (GMT-5)")},
        {QStringLiteral("America/Chicago"), QStringLiteral("Chicago (GMT-6)")},
        {QStringLiteral("America/Denver"), QStringLiteral("Denver (GMT-7)")},
        {QStringLiteral("America/Los_Angeles"), QStringLiteral("Los Angeles (GMT-8)")},
        {QStringLiteral("America/Mexico_City"), QStringLiteral("Mexico City (GMT-6)")},
        {QStringLiteral("America/Buenos_Aires"), QStringLiteral("Buenos Aires (GMT-3)")},
        {QStringLiteral("Europe/London"), QStringLiteral("London (GMT+0)")},
        {QStringLiteral("Europe/Madrid"), QStringLiteral("Madrid (GMT+1)")},
        {QStringLiteral("Europe/Paris"), QStringLiteral("Paris (GMT+1)")},
        {QStringLiteral("Australia/Sydney"), QStringLiteral("Sydney (GMT+11)")},
    };
    return zones;
}

constexpr AppCurrency kOfferedCurrencies[] = {AppCurrency::brl, AppCurrency::usd, AppCurrency::eur,
                                              AppCurrency::mxn, AppCurrency::cad, AppCurrency::gbp};
constexpr AppLocale kOfferedLanguages[] = {AppLocale::ptBR, AppLocale::enUS, AppLocale::esES,
                                           AppLocale::itIT};

// A card with an icon and a title over its control.
QWidget* preferenceCard(char16_t icon, const QString& title, QWidget* control, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("preferenceCard"));
    card->setStyleSheet(QStringLiteral("#preferenceCard { border: 1px solid %1; border-radius: 12px; }")
                            .arg(scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    auto* glyph = new QLabel(card);
    glyph->setPixmap(glyphPixmap(icon, 22, scheme.primary));
    head->addWidget(glyph);
    auto* label = new QLabel(title, card);
    styleLabel(label, TextRole::titleMedium);
    head->addWidget(label, 1);
    column->addLayout(head);
    control->setParent(card);
    column->addWidget(control);
    return card;
}

// One of the two measurement tiles; the whole tile is the button.
class MeasurementTile : public QFrame {
public:
    MeasurementTile(const QString& title, const QString& hint, char16_t icon, bool selected,
                    std::function<void()> onTap, QWidget* parent)
        : QFrame(parent), onTap_(std::move(onTap)) {
        const ColorScheme& scheme = AppTheme::current().scheme;
        setObjectName(QStringLiteral("measurementTile"));
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(88);
        QColor tint = scheme.primary;
        tint.setAlphaF(0.08);
        setStyleSheet(selected
                          ? QStringLiteral("#measurementTile { border: 2px solid %1; border-radius: 12px; "
                                           "background: %2; }")
                                .arg(scheme.primary.name(), tint.name(QColor::HexArgb))
                          : QStringLiteral("#measurementTile { border: 1px solid #9e9e9e; "
                                           "border-radius: 12px; }"));
        auto* column = new QVBoxLayout(this);
        column->setAlignment(Qt::AlignCenter);
        auto* glyph = new QLabel(this);
        glyph->setPixmap(glyphPixmap(icon, 26, selected ? scheme.primary : scheme.onSurfaceVariant));
        column->addWidget(glyph, 0, Qt::AlignHCenter);
        auto* name = new QLabel(title, this);
        styleLabel(name, TextRole::titleSmall);
        if (selected) {
            QFont font = name->font();
            font.setBold(true);
            name->setFont(font);
            name->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.primary.name()));
        }
        column->addWidget(name, 0, Qt::AlignHCenter);
        auto* note = new QLabel(hint, this);
        styleLabel(note, TextRole::bodySmall);
        note->setProperty("hmTone", QStringLiteral("muted"));
        column->addWidget(note, 0, Qt::AlignHCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

InitialPreferencesScreen::InitialPreferencesScreen(state::ProviderContainer& container,
                                                   std::function<void(const QString&)> go,
                                                   const state::NotifierProvider<AuthNotifier>* auth,
                                                   QWidget* parent)
    : QWidget(parent), container_(container), go_(std::move(go)), auth_(auth ? *auth : authProvider) {
    setObjectName(QStringLiteral("InitialPreferencesScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rebuild();
    fill();
}

InitialPreferencesScreen::~InitialPreferencesScreen() {
    *alive_ = false;
}

LocaleId InitialPreferencesScreen::appLocaleFor(const QString& code) {
    if (code == QLatin1String("pt-BR")) return LocaleId{QStringLiteral("pt"), QStringLiteral("BR")};
    if (code == QLatin1String("es-ES")) return LocaleId{QStringLiteral("es"), QStringLiteral("ES")};
    if (code == QLatin1String("it-IT")) return LocaleId{QStringLiteral("it"), QStringLiteral("IT")};
    return LocaleId{QStringLiteral("en"), QStringLiteral("US")};
}

QList<QPair<QString, QString>> InitialPreferencesScreen::timezoneChoices(const QString& current) {
    QList<QPair<QString, QString>> choices = offeredTimezones();
    const bool listed = std::any_of(choices.begin(), choices.end(), [&](const QPair<QString, QString>& zone) {
        return zone.first == current;
    });
    if (!listed) choices.prepend({current, current});
    return choices;
}

QCoro::Task<void> InitialPreferencesScreen::fill() {
    std::weak_ptr<bool> alive = alive_;
    // The stored settings win; without them (not loaded, or the load failed) the device decides.
    state::AsyncValue<UserSettings> held = container_.read(userSettingsProvider);
    if (held.isLoading()) {
        auto subscription = std::make_shared<std::optional<state::ProviderSubscription>>();
        subscription->emplace(container_.listen(
            userSettingsProvider, [this, alive, subscription](const state::AsyncValue<UserSettings>& next) {
                if (next.isLoading() || !alive.lock()) return;
                if (*subscription) (*subscription)->close();
                if (const UserSettings* settings = next.valueOrNull()) {
                    fillFrom(Values{settings->locale, settings->timezone, settings->currency,
                                    settings->measurementUnit});
                } else {
                    detectAndFill();
                }
            }));
        co_return;
    }
    if (const UserSettings* settings = held.valueOrNull()) {
        fillFrom(Values{settings->locale, settings->timezone, settings->currency, settings->measurementUnit});
        co_return;
    }
    co_await detectAndFill();
}

QCoro::Task<void> InitialPreferencesScreen::detectAndFill() {
    std::weak_ptr<bool> alive = alive_;
    const std::vector<std::pair<QString, QString>> detected =
        co_await LocaleDetector::detectAllSettingsAsync();
    if (!alive.lock()) co_return;
    Values values;
    for (const auto& [key, value] : detected) {
        if (key == QLatin1String("locale")) values.locale = value;
        if (key == QLatin1String("timezone")) values.timezone = value;
        if (key == QLatin1String("currency")) values.currency = value;
        if (key == QLatin1String("measurement_unit")) values.measurementUnit = value;
    }
    fillFrom(values);
}

void InitialPreferencesScreen::fillFrom(Values values) {
    values_ = std::move(values);
    ready_ = true;
    rebuild();
}

void InitialPreferencesScreen::setValues(Values values) {
    values_ = std::move(values);
    rebuild();
}

void InitialPreferencesScreen::rebuild() {
    dropReplacedWidget(content_);
    content_ = nullptr;
    confirm_ = nullptr;
    skip_ = nullptr;
    if (!ready_) {
        content_ = new QWidget(this);
        auto* centre = new QVBoxLayout(content_);
        centre->addWidget(new AppLoader(40, {}, {}, content_), 0, Qt::AlignCenter);
        layout()->addWidget(content_);
        return;
    }
    const AppLocalizations& l10n = AppLocalizations::of();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    content_ = scroll;
    auto* page = new QWidget;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(24, 24, 24, 24);
    auto* body = new QWidget(page);
    body->setMaximumWidth(600);
    centre->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* icon = new QLabel(body);
    icon->setPixmap(glyphPixmap(Glyph::settings, 64, scheme.primary));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(l10n.confirmYourPreferences(), body);
    styleLabel(title, TextRole::headlineSmall);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* description = new QLabel(l10n.confirmPreferencesDescription(), body);
    styleLabel(description, TextRole::bodyMedium);
    description->setProperty("hmTone", QStringLiteral("muted"));
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(8);

    column->addWidget(preferenceCard(Glyph::language, l10n.language(), languageChoice(body), body));
    column->addWidget(preferenceCard(Glyph::accessTime, l10n.timezone(), timezoneChoice(body), body));
    column->addWidget(preferenceCard(Glyph::payments, l10n.currency(), currencyChoice(body), body));
    column->addWidget(
        preferenceCard(Glyph::straighten, l10n.measurementUnit(), measurementChoice(body), body));
    column->addSpacing(8);

    confirm_ = new QPushButton(saving_ ? QString() : l10n.confirmAndContinue(), body);
    confirm_->setObjectName(QStringLiteral("confirmPreferences"));
    confirm_->setProperty("hmVariant", QStringLiteral("filled"));
    confirm_->setMinimumHeight(48);
    confirm_->setEnabled(!saving_);
    if (saving_) {
        auto* spinner = new QHBoxLayout(confirm_);
        spinner->addWidget(new AppLoader(20, scheme.onPrimary, {}, confirm_), 0, Qt::AlignCenter);
    }
    connect(confirm_, &QPushButton::clicked, this, [this] { confirmSettings(); });
    column->addWidget(confirm_);
    skip_ = new QPushButton(l10n.skip(), body);
    skip_->setObjectName(QStringLiteral("skipPreferences"));
    skip_->setProperty("hmVariant", QStringLiteral("text"));
    skip_->setFlat(true);
    skip_->setEnabled(!saving_);
    connect(skip_, &QPushButton::clicked, this, [this] { confirmSettings(); });
    column->addWidget(skip_, 0, Qt::AlignHCenter);
    auto* note = new QLabel(l10n.canChangeSettingsLater(), body);
    styleLabel(note, TextRole::bodySmall);
    note->setProperty("hmTone", QStringLiteral("muted"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch();
    scroll->setWidget(page);
    layout()->addWidget(content_);
}

QWidget* InitialPreferencesScreen::languageChoice(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* group = new QButtonGroup(box);
    for (AppLocale language : kOfferedLanguages) {
        const QString code = AppLocaleInfo::code(language);
        auto* radio = new QRadioButton(box);
        radio->setObjectName(QStringLiteral("language-") + code);
        radio->setChecked(values_.locale == code);
        group->addButton(radio);
        auto* row = new QHBoxLayout;
        row->addWidget(radio);
        auto* flag = new QLabel(AppLocaleInfo::flag(language), box);
        QFont font = flag->font();
        font.setPointSize(20);
        flag->setFont(font);
        row->addWidget(flag);
        auto* name = new QLabel(AppLocaleInfo::displayName(language), box);
        styleLabel(name, TextRole::bodyLarge);
        name->setBuddy(radio);
        row->addWidget(name, 1);
        column->addLayout(row);
        connect(radio, &QRadioButton::toggled, this, [this, code](bool on) {
            if (!on || values_.locale == code) return;
            values_.locale = code;
            rebuild();
        });
    }
    return box;
}

QWidget* InitialPreferencesScreen::timezoneChoice(QWidget* parent) {
    AppDropdownFieldOptions options;
    options.value = values_.timezone;
    for (const auto& [identifier, label] : timezoneChoices(values_.timezone)) {
        DropdownItem item;
        item.value = identifier;
        item.text = label;
        options.items.append(item);
    }
    options.onChanged = [this](const QVariant& value) {
        if (value.isNull() || value.toString().isEmpty()) return;
        values_.timezone = value.toString();
        rebuild();
    };
    auto* field = new AppDropdownField(options, parent);
    field->setObjectName(QStringLiteral("timezoneField"));
    return field;
}

QWidget* InitialPreferencesScreen::currencyChoice(QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (AppCurrency currency : kOfferedCurrencies) {
        const QString code = AppCurrencyInfo::code(currency);
        auto* chip = new QPushButton(AppCurrencyInfo::symbol(currency) + QLatin1Char(' ') + code, box);
        chip->setObjectName(QStringLiteral("currency-") + code);
        chip->setCheckable(true);
        chip->setChecked(values_.currency == code);
        chip->setMinimumHeight(36);
        QColor tint = scheme.primary;
        tint.setAlphaF(0.12);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 12px;"
                           " background: transparent; color: %4; font-weight: 500; min-height: 36px; }"
                           "QPushButton:hover { background: %5; }"
                           "QPushButton:checked { border: 2px solid %2; background: %3; color: %2; "
                           "font-weight: 700; }")
                .arg(scheme.outlineVariant.name(), scheme.primary.name(), tint.name(QColor::HexArgb),
                     scheme.onSurface.name(), AppTheme::current().hoverOverlay.name(QColor::HexArgb)));
        row->addWidget(chip);
        // Pressing the chosen chip again keeps it: a currency is never left empty here.
        connect(chip, &QPushButton::clicked, this, [this, code, chip] {
            if (values_.currency == code) {
                chip->setChecked(true);
                return;
            }
            values_.currency = code;
            rebuild();
        });
    }
    row->addStretch();
    return box;
}

QWidget* InitialPreferencesScreen::measurementChoice(QWidget* parent) {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const struct {
        QString value, title, hint;
        char16_t icon;
    } options[] = {
        {QStringLiteral("metric"), l10n.metric(), QStringLiteral("cm, m², kg"), Glyph::straighten},
        {QStringLiteral("imperial"), QStringLiteral("Imperial"), QStringLiteral("in, ft², lb"),
         Glyph::squareFoot},
    };
    for (const auto& option : options) {
        const QString value = option.value;
        auto* tile = new MeasurementTile(
            option.title, option.hint, option.icon, values_.measurementUnit == value,
            [this, value] {
                if (values_.measurementUnit == value) return;
                values_.measurementUnit = value;
                rebuild();
            },
            box);
        tile->setObjectName(QStringLiteral("measurementTile"));
        tile->setProperty("measurement", value);
        row->addWidget(tile, 1);
    }
    return box;
}

QCoro::Task<void> InitialPreferencesScreen::confirmSettings() {
    std::weak_ptr<bool> alive = alive_;
    const Values values = values_;
    saving_ = true;
    rebuild();
    std::exception_ptr failure;
    try {
        const std::shared_ptr<UserSettingsNotifier> settings = container_.notifier(userSettingsProvider);
        const bool saved = co_await settings->confirmSettings(values.currency, values.locale,
                                                              values.measurementUnit, values.timezone);
        if (!alive.lock()) co_return;
        if (saved) {
            const std::shared_ptr<LocaleNotifier> locale = container_.notifier(localeProvider);
            co_await locale->setLocale(appLocaleFor(values.locale));
            if (!alive.lock()) co_return;
            const std::shared_ptr<AuthNotifier> auth = container_.notifier(auth_);
            auth->markSettingsConfirmed();
            const QString next =
                LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, auth->state());
            saving_ = false;
            rebuild();
            if (go_) go_(next);
            co_return;
        }
        SnackBarHelper::showError(this, AppLocalizations::of().errorSavingSettings());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.lock()) co_return;
    saving_ = false;
    rebuild();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace hm
