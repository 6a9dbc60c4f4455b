#include "presentation/features/resource_planning/resource_planning_hours_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "l10n/resource_planning_l10n.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ResourcePlanningHoursDialog::ResourcePlanningHoursDialog(const QString& title, const QString& start,
                                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("rp-hours-dialog"));
    const AppLocalizations& t = uiTexts();
    const auto rp = [&t](const char* key) { return ResourcePlanningL10n::rp(t, QString::fromLatin1(key)); };
    setWindowTitle(title);
    setMinimumWidth(360);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(heading);
    auto* caption = new QLabel(rp("set-hours"), this);
    styleLabel(caption, TextRole::labelMedium, hmColors(this)[u"muted"]);
    column->addWidget(caption);
    field_ = new QLineEdit(start, this);
    field_->setObjectName(QStringLiteral("rp-hours-field"));
    field_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field_->setMinimumHeight(40);
    column->addWidget(field_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* clear = new QPushButton(rp("clear"), this);
    clear->setObjectName(QStringLiteral("rp-hours-clear"));
    clear->setFlat(true);
    connect(clear, &QPushButton::clicked, this, [this] {
        edit_ = Edit{};
        accept();
    });
    buttons->addWidget(clear);
    auto* save = new QPushButton(rp("save"), this);
    save->setObjectName(QStringLiteral("rp-hours-save"));
    save->setMinimumHeight(56);
    save->setDefault(true);
    stylePunchButton(save, hmColors(this)[u"primary"], true);
    connect(save, &QPushButton::clicked, this, [this] {
        const std::optional<Edit> result = read(field_->text());
        if (!result) return;
        edit_ = result;
        accept();
    });
    buttons->addWidget(save);
    column->addLayout(buttons);
}

std::optional<ResourcePlanningHoursDialog::Edit> ResourcePlanningHoursDialog::read(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return Edit{};
    bool ok = false;
    const double hours = trimmed.toDouble(&ok);
    // Hours are a finite amount of zero or more; "nan", "inf" or a negative figure would reach the plan's
    // totals as nonsense.
    if (!ok || !std::isfinite(hours) || hours < 0) return std::nullopt;
    return Edit{hours};
}

std::optional<ResourcePlanningHoursDialog::Edit> ResourcePlanningHoursDialog::ask(QWidget* parent,
                                                                                  const QString& title,
                                                                                  const QString& start) {
    ResourcePlanningHoursDialog dialog(title, start, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.edit();
}

}  // namespace hm
