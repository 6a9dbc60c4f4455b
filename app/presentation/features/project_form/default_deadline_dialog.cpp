#include "presentation/features/project_form/default_deadline_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/models/company.h"
#include "data/repositories/company_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString chipStyle(bool selected) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    return selected ? QStringLiteral(
                          "QPushButton { background: %1; color: %2; border: 1px solid %1;"
                          " border-radius: 8px; padding: 6px 12px; font-weight: 600; }")
                          .arg(scheme.secondaryContainer.name(), scheme.onSecondaryContainer.name())
                    : QStringLiteral(
                          "QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                          " border-radius: 8px; padding: 6px 12px; }")
                          .arg(scheme.onSurface.name(), scheme.outlineVariant.name());
}

}  // namespace

void DefaultDeadlineServices::fillDefaults(state::ProviderContainer& container) {
    if (!company)
        company = [&container]() -> std::optional<AuthCompany> {
            const std::optional<AuthUser> user = container.read(authProvider).user;
            return user ? user->company : std::nullopt;
        };
    if (!save)
        save = [&container](AuthCompany company, std::optional<int> days) -> QCoro::Task<void> {
            std::shared_ptr<CompanyRepository> repository = container.read(companyRepositoryProvider());
            std::shared_ptr<AuthNotifier> auth = container.notifier(authProvider);
            Json body = Json::object();
            body["default_project_deadline_days"] = days ? Json(*days) : Json(nullptr);
            const Company saved = co_await repository->updateCompany(company.id.toLongLong(), body,
                                                                     std::nullopt, std::nullopt, false);
            auth->updateCompanyFromModel(saved);
        };
}

const QList<int>& DefaultDeadlineDialog::presets() {
    static const QList<int> list{7, 14, 21, 30, 45, 60, 90};
    return list;
}

DefaultDeadlineDialog::DefaultDeadlineDialog(DefaultDeadlineServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("DefaultDeadlineDialog"));
    setWindowTitle(uiText(&L::defaultDeadline, "Default Deadline"));
    setMinimumWidth(440);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const std::optional<AuthCompany> company = services_.company ? services_.company() : std::nullopt;
    const std::optional<qint64> current = company ? company->defaultProjectDeadlineDays : std::nullopt;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    auto* titleRow = new QHBoxLayout;
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphIcon(Glyph::schedule, 24, scheme.primary).pixmap(24, 24));
    titleRow->addWidget(glyph);
    titleRow->addSpacing(12);
    auto* title = new QLabel(uiText(&L::defaultDeadline, "Default Deadline"));
    styleLabel(title, TextRole::titleLarge, scheme.onSurface);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);
    layout->addSpacing(16);

    auto* description = new QLabel(uiText(&L::defaultDeadlineDescription,
                                          "Set how many days from the creation date will be the default "
                                          "deadline for new jobs."));
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodyMedium, scheme.onSurfaceVariant);
    layout->addWidget(description);
    layout->addSpacing(20);

    noDeadline_ = new QCheckBox(uiText(&L::noDeadline, "No Deadline"));
    noDeadline_->setObjectName(QStringLiteral("NoDeadlineSwitch"));
    noDeadline_->setChecked(!current.has_value());
    connect(noDeadline_, &QCheckBox::toggled, this, [this] { refresh(); });
    layout->addWidget(noDeadline_);
    auto* hint =
        new QLabel(uiText(&L::noDeadlineDescription, "New jobs will be created without a deadline."));
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    noDeadlineHint_ = hint;
    layout->addWidget(hint);

    daysArea_ = new QWidget;
    auto* area = new QVBoxLayout(daysArea_);
    area->setContentsMargins(0, 20, 0, 0);
    area->setSpacing(8);
    auto* quick = new QLabel(uiText(&L::quickSelect, "Quick Select"));
    styleLabel(quick, TextRole::labelLarge, scheme.onSurface);
    area->addWidget(quick);
    auto* chipsBox = new QWidget;
    auto* chips = new WrapLayout(chipsBox, 8, 8);
    const QString daysWord = uiText(&L::days, "days");
    for (int days : presets()) {
        auto* chip = new QPushButton(QString::number(days) + QLatin1Char(' ') + daysWord);
        chip->setObjectName(QStringLiteral("DeadlinePreset%1").arg(days));
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, days] { selectPreset(days); });
        chips->addWidget(chip);
        chips_ << chip;
    }
    area->addWidget(chipsBox);
    area->addSpacing(12);
    auto* custom = new QLabel(uiText(&L::customValue, "Custom Value"));
    styleLabel(custom, TextRole::labelLarge, scheme.onSurface);
    area->addWidget(custom);
    auto* fieldRow = new QHBoxLayout;
    auto* label = new QLabel(uiText(&L::daysLabel, "Days"));
    fieldRow->addWidget(label);
    days_ = new QLineEdit;
    days_->setObjectName(QStringLiteral("DeadlineDaysField"));
    days_->setMaxLength(3);
    days_->setValidator(new QIntValidator(0, 999, days_));
    days_->addAction(glyphIcon(Glyph::calendar, 18, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    days_->setText(current ? QString::number(*current) : QStringLiteral("14"));
    connect(days_, &QLineEdit::textEdited, this, [this](const QString& text) { onDaysEdited(text); });
    connect(days_, &QLineEdit::returnPressed, this, [this] { save(); });
    fieldRow->addWidget(days_, 1);
    fieldRow->addWidget(new QLabel(daysWord));
    area->addLayout(fieldRow);
    auto* usage = new QLabel(uiText(
        &L::defaultDeadlineHint, "This value will be used as the default deadline when creating new jobs."));
    usage->setWordWrap(true);
    styleLabel(usage, TextRole::bodySmall, scheme.onSurfaceVariant);
    area->addWidget(usage);
    layout->addWidget(daysArea_);
    layout->addSpacing(16);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel_->setFlat(true);
    connect(cancel_, &QPushButton::clicked, this, [this] { done(kCancelled); });
    save_ = new QPushButton(uiText(&L::save, "Save"));
    save_->setAutoDefault(false);
    save_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 18px;"
                                        " padding: 8px 20px; font-weight: 600; }")
                             .arg(scheme.primary.name(), scheme.onPrimary.name()));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel_);
    actions->addWidget(save_);
    layout->addLayout(actions);

    onDaysEdited(days_->text());
    if (!current) selectedPreset_ = -1;
    refresh();
}

bool DefaultDeadlineDialog::noDeadline() const {
    return noDeadline_->isChecked();
}

void DefaultDeadlineDialog::onDaysEdited(const QString& text) {
    bool ok = false;
    const int days = text.toInt(&ok);
    selectedPreset_ = ok ? int(presets().indexOf(days)) : -1;
    refresh();
}

void DefaultDeadlineDialog::selectPreset(int days) {
    days_->setText(QString::number(days));
    selectedPreset_ = int(presets().indexOf(days));
    refresh();
}

void DefaultDeadlineDialog::refresh() {
    noDeadlineHint_->setVisible(noDeadline());
    daysArea_->setVisible(!noDeadline());
    for (int i = 0; i < chips_.size(); ++i) chips_[i]->setStyleSheet(chipStyle(i == selectedPreset_));
    adjustSize();
}

void DefaultDeadlineDialog::setSaving(bool saving) {
    saving_ = saving;
    save_->setEnabled(!saving);
    cancel_->setEnabled(!saving);
    save_->setText(saving ? QStringLiteral("…") : uiText(&L::save, "Save"));
}

QCoro::Task<void> DefaultDeadlineDialog::save() {
    if (saving_) co_return;
    std::optional<int> value;
    if (!noDeadline()) {
        bool ok = false;
        const int days = days_->text().trimmed().toInt(&ok);
        if (!ok || days < 1 || days > 365) {
            SnackBarHelper::showError(this, uiText(&L::invalidValue, "Invalid value"));
            co_return;
        }
        value = days;
    }
    setSaving(true);
    QPointer<DefaultDeadlineDialog> self(this);
    std::exception_ptr failure;
    const std::optional<AuthCompany> company = services_.company ? services_.company() : std::nullopt;
    try {
        if (!company) throw AppException(QStringLiteral("Company not found"));
        // The setting belongs to the company: only those allowed to edit the company may change it.
        if (!company->canEditCompany())
            throw AppException(
                uiText(&L::noPermissionForAction, "You do not have permission for this action"));
        const auto store = services_.save;
        co_await store(*company, value);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        setSaving(false);
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    accept();
}

QCoro::Task<std::optional<bool>> DefaultDeadlineDialog::show(QWidget* context,
                                                             DefaultDeadlineServices services) {
    auto* dialog = new DefaultDeadlineDialog(std::move(services), context);
    const int result = co_await runDialog(dialog);
    if (result == QDialog::Accepted) co_return true;
    if (result == kCancelled) co_return false;
    co_return std::nullopt;
}

}  // namespace hm
