#include "presentation/features/reminders/reminder_filter_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/json/enum_table.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/reminders/reminder_look.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ReminderFilterSheet::ReminderFilterSheet(RemindersKey current, QWidget* parent)
    : QDialog(parent), working_(std::move(current)) {
    const AppLocalizations& t = uiTexts();
    setWindowTitle(t.filters());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(t.filters(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::Bold);
    top->addWidget(title, 1);
    auto* clearButton = new QPushButton(t.clear(), this);
    clearButton->setFlat(true);
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    top->addWidget(clearButton);
    column->addLayout(top);
    for (const bool status : {true, false}) {
        auto* heading = new QLabel(status ? t.status() : t.type(), this);
        styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
        column->addWidget(heading);
        column->addWidget(chipRow(status));
    }
    auto* apply = new QPushButton(t.applyFilters(), this);
    apply->setObjectName(QStringLiteral("applyFilters"));
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    column->addSpacing(8);
    column->addWidget(apply);
    refreshChips();
}

QWidget* ReminderFilterSheet::chipRow(bool status) {
    auto* row = new QWidget(this);
    auto* wrap = new WrapLayout(row, 8, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    QList<std::pair<QString, QString>> entries{{QString(), uiTexts().all()}};
    if (status) {
        for (const ReminderStatus value : enumValues<ReminderStatus>())
            entries.append({latin1Text(enumJsonValue(value)), reminder_look::statusLabel(value)});
    } else {
        for (const ReminderType value : enumValues<ReminderType>())
            entries.append({latin1Text(enumJsonValue(value)), reminder_look::typeLabel(value)});
    }
    for (const auto& [value, label] : entries) {
        auto* chip = new QPushButton(label, row);
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("filterChip"));
        connect(chip, &QPushButton::clicked, this, [this, status, value] { choose(status, value); });
        wrap->addWidget(chip);
        chips_.append({status, value, chip});
    }
    return row;
}

void ReminderFilterSheet::choose(bool status, const QString& value) {
    QString& slot = status ? working_.status : working_.type;
    slot = (value.isEmpty() || slot == value) ? QString() : value;
    refreshChips();
}

void ReminderFilterSheet::clear() {
    working_ = {};
    refreshChips();
}

void ReminderFilterSheet::refreshChips() {
    for (const auto& [status, value, chip] : chips_)
        chip->setChecked((status ? working_.status : working_.type) == value);
}

}  // namespace hm
