#include "presentation/features/sso_settings/sso_settings_screen.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/sso_l10n.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/auth/auth_page_column.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString t(const char* key) {
    return SsoL10n::sso(QString::fromLatin1(key));
}

QLabel* paragraph(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    styleLabel(label, role);
    return label;
}

}  // namespace

SsoSettingsScreen::SsoSettingsScreen(state::ProviderContainer& container, std::function<void()> onBack,
                                     std::shared_ptr<ApiClient> api, QWidget* parent)
    : QWidget(parent), api_(api ? std::move(api) : container.read(apiClientProvider())) {
    setObjectName(QStringLiteral("SsoSettingsScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AuthTitleBar(t("title"), std::move(onBack), this));
    views_ = new QStackedWidget(this);
    outer->addWidget(views_, 1);

    auto* waiting = new QWidget(views_);
    (new QVBoxLayout(waiting))->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    views_->addWidget(waiting);

    auto* failed = new QWidget(views_);
    auto* failedLayout = new QVBoxLayout(failed);
    failedLayout->setContentsMargins(24, 24, 24, 24);
    failedLayout->addStretch();
    QLabel* loadError = paragraph(t("load-error"), TextRole::bodyLarge, failed);
    loadError->setAlignment(Qt::AlignCenter);
    failedLayout->addWidget(loadError);
    auto* retry = new QPushButton(t("retry"), failed);
    retry->setObjectName(QStringLiteral("RetryButton"));
    retry->setMinimumHeight(44);
    connect(retry, &QPushButton::clicked, this, [this] { load(); });
    buttons_.insert(QStringLiteral("retry"), retry);
    failedLayout->addWidget(retry);
    failedLayout->addStretch();
    views_->addWidget(failed);

    auto* page = new QWidget(views_);
    buildLoaded(page);
    views_->addWidget(page);

    refresh();
    // Runs once the screen is on show, like every first load of a settings page.
    QMetaObject::invokeMethod(
        this, [this] { load(); }, Qt::QueuedConnection);
}

SsoSettingsScreen::~SsoSettingsScreen() {
    *alive_ = false;
}

QWidget* SsoSettingsScreen::copyRow(const QString& label, CopyRow& out, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* caption = paragraph(label, TextRole::labelMedium, row);
    caption->setProperty("hmTone", QStringLiteral("muted"));
    texts->addWidget(caption);
    auto* value = paragraph(QString(), TextRole::bodyMedium, row);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texts->addWidget(value);
    layout->addLayout(texts, 1);
    auto* copy = new QPushButton(row);
    copy->setProperty("hmVariant", QStringLiteral("icon"));
    copy->setIcon(glyphIcon(Glyph::contentCopy, 18, AppTheme::current().scheme.onSurfaceVariant));
    copy->setToolTip(label);
    copy->setCursor(Qt::PointingHandCursor);
    connect(copy, &QPushButton::clicked, this,
            [value] { QGuiApplication::clipboard()->setText(value->text()); });
    layout->addWidget(copy, 0, Qt::AlignVCenter);
    out = CopyRow{caption, value, copy};
    return row;
}

void SsoSettingsScreen::buildLoaded(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* form = addCentredColumn(outer, page, 760);
    form->setSpacing(12);
    companyName_ = paragraph(QString(), TextRole::headlineSmall, page);
    form->addWidget(companyName_);
    for (const char* key : {"okta", "entra", "google"})
        form->addWidget(paragraph(t(key), TextRole::bodyMedium, page));

    auto addCopy = [&](CopyRow& row, const char* key) { form->addWidget(copyRow(t(key), row, page)); };
    addCopy(acs_, "acs");
    addCopy(entity_, "entity");
    addCopy(metadata_, "metadata");
    addCopy(login_, "login");

    auto addField = [&](const char* id, const QString& label, int lines = 1) {
        AppFormFieldOptions options;
        options.label = label;
        if (lines > 1) {
            options.maxLines = 6;
            options.minLines = 3;
        }
        auto* field = new AppFormField(options, page);
        field->setObjectName(QString::fromLatin1(id));
        fields_.insert(QString::fromLatin1(id), field);
        form->addWidget(field);
        return field;
    };
    auto addButton = [&](const char* key, std::function<void()> action) {
        auto* button = new QPushButton(t(key), page);
        button->setObjectName(QString::fromLatin1(key));
        button->setMinimumHeight(40);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [action] { action(); });
        buttons_.insert(QString::fromLatin1(key), button);
        form->addWidget(button);
        return button;
    };
    auto trimmed = [this](const char* id) {
        return field(QString::fromLatin1(id))->text().trimmed().toStdString();
    };

    addField("sso_domain", t("domain"));
    addButton("save-domain", [this, trimmed] {
        Json body = Json::object();
        body["email_domain"] = trimmed("sso_domain");
        save(body);
    });
    status_ = paragraph(QString(), TextRole::titleSmall, page);
    form->addWidget(status_);
    addButton("confirm", [this] { verify(Json{{"method", "confirm"}}); });
    addField("sso_address", t("address"));
    addButton("send-code", [this, trimmed] {
        verify(Json{{"method", "email"}, {"address", trimmed("sso_address")}});
    });
    addField("sso_code", t("code"));
    addButton("check-code", [this, trimmed] {
        verify(Json{{"method", "email"}, {"address", trimmed("sso_address")}, {"code", trimmed("sso_code")}});
    });

    dnsSection_ = new QWidget(page);
    auto* dnsLayout = new QVBoxLayout(dnsSection_);
    dnsLayout->setContentsMargins(0, 0, 0, 0);
    dnsLayout->setSpacing(12);
    dnsLayout->addWidget(paragraph(t("dns"), TextRole::titleSmall, dnsSection_));
    dnsLayout->addWidget(copyRow(QString(), dns_, dnsSection_));
    auto* checkDns = new QPushButton(t("check-dns"), dnsSection_);
    checkDns->setObjectName(QStringLiteral("check-dns"));
    checkDns->setMinimumHeight(40);
    connect(checkDns, &QPushButton::clicked, this, [this] { verify(Json{{"method", "dns"}}); });
    buttons_.insert(QStringLiteral("check-dns"), checkDns);
    dnsLayout->addWidget(checkDns);
    form->addWidget(dnsSection_);

    addField("sso_xml", t("metadata-xml"), 3);
    addButton("save-xml", [this] {
        // Metadata goes exactly as pasted: its whitespace may be part of a signed document.
        const std::optional<QString> xml = field(QStringLiteral("sso_xml"))->text();
        Action action = [xml](const SsoApi& api) {
            const std::optional<QString> none;
            return api.saveMetadata(xml, none);
        };
        run(std::move(action));
    });
    addField("sso_meta_url", t("metadata-url"));
    addButton("fetch-url", [this] {
        const std::optional<QString> url = field(QStringLiteral("sso_meta_url"))->text().trimmed();
        Action action = [url](const SsoApi& api) {
            const std::optional<QString> none;
            return api.saveMetadata(none, url);
        };
        run(std::move(action));
    });
    certificate_ = paragraph(QString(), TextRole::bodyMedium, page);
    certificate_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addWidget(certificate_);

    auto addSwitch = [&](const char* key) {
        auto* row = new QHBoxLayout;
        row->addWidget(paragraph(t(key), TextRole::bodyLarge, page), 1);
        auto* toggle = new ToggleSwitch(page);
        toggle->setObjectName(QString::fromLatin1(key));
        row->addWidget(toggle);
        form->addLayout(row);
        return toggle;
    };
    enabled_ = addSwitch("enabled");
    connect(enabled_, &ToggleSwitch::clicked, this, [this](bool on) {
        const bool require = on && connection_ && connection_->requireSso;
        refresh();  // the switch shows the backend's word until the answer comes
        save(Json{{"enabled", on}, {"require_sso", require}});
    });
    require_ = addSwitch("require");
    connect(require_, &ToggleSwitch::clicked, this, [this](bool on) {
        refresh();
        save(Json{{"enabled", true}, {"require_sso", on}});
    });

    AppDropdownFieldOptions roleOptions;
    roleOptions.label = t("role");
    roleOptions.onChanged = [this](const QVariant& value) { chooseRole(value.toString()); };
    role_ = new AppDropdownField(roleOptions, page);
    form->addWidget(role_);
}

AppFormField* SsoSettingsScreen::field(const QString& id) const {
    return fields_.value(id);
}

QPushButton* SsoSettingsScreen::button(const QString& key) const {
    return buttons_.value(key);
}

QList<QPushButton*> SsoSettingsScreen::copyButtons() const {
    return {acs_.copy, entity_.copy, metadata_.copy, login_.copy, dns_.copy};
}

bool SsoSettingsScreen::canTurnOn() const {
    return connection_ && connection_->domainVerified && connection_->hasMetadata();
}

void SsoSettingsScreen::refresh() {
    views_->setCurrentIndex(loading_ ? 0 : (loadError_ ? 1 : 2));
    const SsoConnectionView shown = connection_.value_or(SsoConnectionView{});
    companyName_->setText(shown.companyName);
    auto setCopy = [](CopyRow& row, const QString& value) {
        row.value->setText(value);
        row.copy->setEnabled(!value.isEmpty());
    };
    setCopy(acs_, shown.acsUrl);
    setCopy(entity_, shown.entityId);
    setCopy(metadata_, shown.metadataUrl);
    setCopy(login_, shown.loginUrl);
    status_->setText(shown.domainVerified ? t("verified") : t("not-verified"));
    const QString dnsValue = shown.dnsValue.value_or(QString());
    dnsSection_->setVisible(!dnsValue.isEmpty());
    dns_.label->setText(shown.dnsHost.value_or(QString()));
    dns_.copy->setToolTip(shown.dnsHost.value_or(QString()));
    setCopy(dns_, dnsValue);
    certificate_->setVisible(shown.certFingerprint.has_value());
    certificate_->setText(t("certificate") + QStringLiteral(" ") + shown.certFingerprint.value_or(QString()));

    for (QPushButton* b : std::as_const(buttons_)) b->setEnabled(!busy_);
    enabled_->setChecked(shown.enabled);
    enabled_->setEnabled(!busy_ && canTurnOn());
    require_->setChecked(shown.requireSso);
    require_->setEnabled(!busy_ && canTurnOn() && shown.enabled);

    QList<DropdownItem> items;
    const QStringList roles = connection_ ? connection_->roles : QStringList{QStringLiteral("member")};
    for (const QString& r : roles) {
        DropdownItem item;
        item.value = r;
        item.text = r;
        items.append(item);
    }
    role_->setItems(items);
    role_->setValue(chosenRole_ ? QVariant(*chosenRole_) : QVariant());
    role_->setEnabled(!busy_);
}

void SsoSettingsScreen::apply(const SsoConnectionView& connection) {
    connection_ = connection;
    chosenRole_ = connection.defaultRole;
    AppFormField* domain = field(QStringLiteral("sso_domain"));
    // What the administrator typed is never overwritten by the backend's spelling.
    if (domain->text().isEmpty() && connection.emailDomain && !connection.emailDomain->isEmpty()) {
        domain->setText(*connection.emailDomain);
    }
}

QCoro::Task<void> SsoSettingsScreen::load() {
    loading_ = true;
    loadError_ = false;
    refresh();
    std::weak_ptr<bool> alive = alive_;
    const SsoApi api(api_);
    try {
        const SsoConnectionView connection = co_await api.load();
        if (!alive.lock()) co_return;
        apply(connection);
        loading_ = false;
    } catch (...) {
        if (!alive.lock()) co_return;
        loading_ = false;
        loadError_ = true;
    }
    refresh();
}

QCoro::Task<void> SsoSettingsScreen::run(Action action) {
    if (busy_) co_return;
    busy_ = true;
    refresh();
    std::weak_ptr<bool> alive = alive_;
    const SsoApi api(api_);
    std::exception_ptr failure;
    try {
        const SsoConnectionView connection = co_await action(api);
        if (!alive.lock()) co_return;
        apply(connection);
        SnackBarHelper::showSuccess(this, t("saved"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.lock()) co_return;
    busy_ = false;
    refresh();
    if (failure) SnackBarHelper::showApiError(this, failure);
}

void SsoSettingsScreen::save(Json changes) {
    Action action = [changes](const SsoApi& api) { return api.save(changes); };
    run(std::move(action));
}

void SsoSettingsScreen::verify(Json body) {
    Action action = [body](const SsoApi& api) { return api.verify(body); };
    run(std::move(action));
}

void SsoSettingsScreen::chooseRole(const QString& role) {
    if (busy_) return;
    // Shown at once; the next answer puts the backend's default role back if saving fails.
    chosenRole_ = role;
    save(Json{{"default_role", role.toStdString()}});
}

void openSsoSettings(QWidget* context, state::ProviderContainer& container) {
    state::ProviderContainer* scope = &container;
    showEmbeddedScreenDialog(context, [scope]() -> QWidget* {
        // The back arrow closes the page the screen stands on.
        auto holder = std::make_shared<QPointer<QWidget>>();
        auto* screen = new SsoSettingsScreen(*scope, [holder] {
            if (!*holder) return;
            if (auto* dialog = qobject_cast<QDialog*>((*holder)->window())) dialog->reject();
        });
        *holder = screen;
        return screen;
    });
}

}  // namespace hm
