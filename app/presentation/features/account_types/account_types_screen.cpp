#include "presentation/features/account_types/account_types_screen.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/account_types_state.h"
#include "presentation/common/cards/form_section_header.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

std::optional<QString> askName(QWidget* parent, const QString& title, const QString& initial) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    AppFormFieldOptions options;
    options.label = uiText(&L::typeNameLabel, "Type name");
    options.helperText =
        uiText(&L::accountTypeNameHelper,
               "Name to classify your accounts (e.g., Builder, Reseller, Interior Designer)");
    options.textCapitalization = TextCapitalization::words;
    options.autofocus = true;
    options.onFieldSubmitted = [&dialog](const QString&) { dialog.accept(); };
    auto* field = new AppFormField(options);
    field->setText(initial);
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().trimmed();
}

QCoro::Task<bool> confirmDelete(QWidget* parent) {
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(
        parent, uiText(&L::deleteAccountType, "Delete type"),
        uiText(&L::confirmDeleteAccountType, "Delete this type? Accounts using it will not be changed."));
    co_return answer == true;
}

AccountTypesScreen::NameAsker& nameAsker() {
    static AccountTypesScreen::NameAsker asker = askName;
    return asker;
}

AccountTypesScreen::Confirmer& deleteConfirmer() {
    static AccountTypesScreen::Confirmer confirm = confirmDelete;
    return confirm;
}

QFrame* listCard(QWidget* context) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("accountTypesCard"));
    const HmColors& colors = hmColors(context);
    frame->setStyleSheet(
        QStringLiteral("#accountTypesCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    return frame;
}

QWidget* typeRow(QWidget* context, char16_t icon, const QColor& iconColor, const QString& title,
                 const QString& slug, bool struck, QList<QWidget*> trailing) {
    const HmColors& colors = hmColors(context);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 8, 8, 8);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphIcon(icon, 20, iconColor).pixmap(20, 20));
    layout->addWidget(glyph);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* name = new QLabel(title);
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("accountTypeTitle"));
    QFont font = name->font();
    font.setStrikeOut(struck);
    name->setFont(font);
    if (struck) name->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
    texts->addWidget(name);
    auto* sub = new QLabel(slug);
    sub->setTextFormat(Qt::PlainText);
    styleLabel(sub, TextRole::bodySmall, colors[u"muted"]);
    texts->addWidget(sub);
    layout->addLayout(texts, 1);
    for (QWidget* widget : trailing) layout->addWidget(widget);
    return row;
}

}  // namespace

void AccountTypesScreen::setNameAsker(NameAsker asker) {
    nameAsker() = asker ? std::move(asker) : NameAsker(askName);
}

void AccountTypesScreen::setConfirmer(Confirmer confirm) {
    deleteConfirmer() = confirm ? std::move(confirm) : Confirmer(confirmDelete);
}

AccountTypesScreen::AccountTypesScreen(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), body_(new QVBoxLayout), addButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("accountTypesScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title =
        new SettingsScopeTitle(uiText(&L::accountTypesSettings, "Account Types"), SettingsScope::company);
    title->setContentsMargins(24, 16, 24, 8);
    layout->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setLayout(body_);
    body_->setContentsMargins(24, 8, 24, 0);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 16);
    bottom->addStretch(1);
    addButton_->setObjectName(QStringLiteral("accountTypesAddButton"));
    addButton_->setText(uiText(&L::newAccountType, "New account type"));
    addButton_->setIcon(glyphIcon(Glyph::add, 20, hmColors(this)[u"on-primary"]));
    addButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 16px;"
                       " padding: 12px 20px; font-weight: 600; }")
            .arg(hmColors(this)[u"primary"].name(), hmColors(this)[u"on-primary"].name()));
    connect(addButton_, &QPushButton::clicked, this, [this] { addType(); });
    bottom->addWidget(addButton_);
    layout->addLayout(bottom);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(accountTypesProvider, [this](const auto&) { render(); }));
    render();
}

AccountTypesScreen::~AccountTypesScreen() {
    if (watch_) watch_->close();
}

void AccountTypesScreen::render() {
    clearLayoutLater(body_);
    const auto value = container_.read(accountTypesProvider);
    if (!value.hasValue()) {
        if (value.hasError() && !value.isLoading()) {
            ErrorStateOptions error;
            error.message = friendlyErrorMessage(value.error());
            error.onRetry = [this] { container_.invalidate(accountTypesProvider); };
            body_->addWidget(new ErrorState(error));
        } else {
            body_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        }
        body_->addStretch(1);
        return;
    }
    const HmColors& colors = hmColors(this);
    auto* info = new QFrame;
    info->setObjectName(QStringLiteral("accountTypesInfo"));
    QColor tint = colors[u"primary"];
    tint.setAlphaF(0.08);
    info->setStyleSheet(QStringLiteral("#accountTypesInfo { background: %1; border-radius: 12px; }")
                            .arg(tint.name(QColor::HexArgb)));
    auto* infoRow = new QHBoxLayout(info);
    auto* infoIcon = new QLabel;
    infoIcon->setPixmap(glyphIcon(Glyph::infoOutline, 20, colors[u"primary"]).pixmap(20, 20));
    infoRow->addWidget(infoIcon);
    infoRow->addWidget(
        new QLabel(uiText(&L::accountTypesSettingsDescription, "Create custom types for your accounts")), 1);
    body_->addWidget(info);

    QList<AccountTypeItem> builtIn;
    QList<AccountTypeItem> custom;
    for (const AccountTypeItem& type : value.value()) (type.isBuiltin ? builtIn : custom).append(type);

    body_->addWidget(new FormSectionHeader(uiText(&L::builtInTypes, "Built-in types")));
    QFrame* builtInCard = listCard(this);
    for (const AccountTypeItem& type : builtIn) {
        auto* chip = new QLabel(uiText(&L::builtIn, "Built-in"));
        chip->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 8px; padding: 2px 8px; font-size: 11px;")
                .arg(colors[u"line"].name()));
        builtInCard->layout()->addWidget(typeRow(this, Glyph::lockOutline, colors[u"muted"],
                                                 accountTypeLabel(type.slug), type.slug, false, {chip}));
    }
    body_->addWidget(builtInCard);

    body_->addWidget(new FormSectionHeader(uiText(&L::customTypes, "Custom types")));
    if (custom.isEmpty()) {
        auto* none = new QLabel(uiText(&L::createFirst, "Create first"));
        none->setObjectName(QStringLiteral("accountTypesCreateFirst"));
        none->setAlignment(Qt::AlignCenter);
        body_->addWidget(none);
    } else {
        QFrame* customCard = listCard(this);
        for (int i = 0; i < custom.size(); ++i) {
            if (i > 0) {
                auto* line = new QFrame;
                line->setFrameShape(QFrame::HLine);
                line->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
                customCard->layout()->addWidget(line);
            }
            customCard->layout()->addWidget(customTile(custom.at(i)));
        }
        body_->addWidget(customCard);
    }
    body_->addSpacing(100);
    body_->addStretch(1);
}

QWidget* AccountTypesScreen::customTile(const AccountTypeItem& type) {
    const HmColors& colors = hmColors(this);
    QPointer<AccountTypesScreen> self(this);
    auto* edit = new QToolButton;
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 20, colors[u"ink"]));
    edit->setToolTip(uiText(&L::edit, "Edit"));
    connect(edit, &QToolButton::clicked, this, [self, type] {
        if (self) self->renameType(type);
    });
    auto* toggle = new ToggleSwitch;
    toggle->setChecked(type.isActive);
    connect(toggle, &QAbstractButton::clicked, this, [self, type, toggle] {
        // The switch shows the holder's value, not the click, until the list reloads.
        toggle->setChecked(type.isActive);
        if (self) self->toggleActive(type);
    });
    auto* remove = new QToolButton;
    remove->setAutoRaise(true);
    remove->setIcon(glyphIcon(Glyph::deleteOutline, 20, colors[u"danger"]));
    remove->setToolTip(uiText(&L::deleteAccountType, "Delete type"));
    connect(remove, &QToolButton::clicked, this, [self, type] {
        if (self) self->deleteType(type);
    });
    QWidget* row = typeRow(this, Glyph::labelOutline, type.isActive ? colors[u"primary"] : colors[u"muted"],
                           type.name, type.slug, !type.isActive, {edit, toggle, remove});
    row->setObjectName(QStringLiteral("accountTypeCustomRow"));
    return row;
}

QCoro::Task<> AccountTypesScreen::run(std::function<QCoro::Task<>()> change, bool announce, QString success) {
    QPointer<AccountTypesScreen> self(this);
    std::exception_ptr failure;
    try {
        co_await change();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else if (announce)
        SnackBarHelper::showSuccess(this, success);
}

QCoro::Task<> AccountTypesScreen::addType() {
    const std::optional<QString> name =
        nameAsker()(this, uiText(&L::newAccountType, "New account type"), QString());
    if (!name || name->isEmpty()) co_return;
    auto notifier = container_.notifier(accountTypesProvider);
    const QString value = *name;
    std::function<QCoro::Task<>()> change = [notifier, value] { return notifier->create(value); };
    const QString success = uiText(&L::savedSuccessfully, "Saved successfully");
    co_await run(change, true, success);
}

QCoro::Task<> AccountTypesScreen::renameType(AccountTypeItem type) {
    const std::optional<QString> name = nameAsker()(this, uiText(&L::edit, "Edit"), type.name);
    if (!name || name->isEmpty() || *name == type.name) co_return;
    if (!type.id) {
        SnackBarHelper::showError(this, QStringLiteral("Error"));
        co_return;
    }
    auto notifier = container_.notifier(accountTypesProvider);
    const QString id = *type.id;
    const QString value = *name;
    std::function<QCoro::Task<>()> change = [notifier, id, value] { return notifier->rename(id, value); };
    const QString success = uiText(&L::savedSuccessfully, "Saved successfully");
    co_await run(change, true, success);
}

QCoro::Task<> AccountTypesScreen::toggleActive(AccountTypeItem type) {
    if (!type.id) {
        SnackBarHelper::showError(this, QStringLiteral("Error"));
        co_return;
    }
    auto notifier = container_.notifier(accountTypesProvider);
    const QString id = *type.id;
    const bool active = !type.isActive;
    std::function<QCoro::Task<>()> change = [notifier, id, active] {
        return notifier->toggleActive(id, active);
    };
    const QString none;
    co_await run(change, false, none);
}

QCoro::Task<> AccountTypesScreen::deleteType(AccountTypeItem type) {
    QPointer<AccountTypesScreen> self(this);
    const bool confirmed = co_await deleteConfirmer()(this);
    if (!self || !confirmed) co_return;
    if (!type.id) {
        SnackBarHelper::showError(this, QStringLiteral("Error"));
        co_return;
    }
    auto notifier = container_.notifier(accountTypesProvider);
    const QString id = *type.id;
    std::function<QCoro::Task<>()> change = [notifier, id] { return notifier->remove(id); };
    const QString success = uiText(&L::deleted, "Deleted");
    co_await run(change, true, success);
}

}  // namespace hm
