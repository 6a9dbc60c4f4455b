#include "presentation/features/calendar/widgets/activity_checklist_card.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ActivityChecklistCard::ActivityChecklistCard(std::vector<ActivityChecklistItem> items, qint64 total,
                                             qint64 completed, Toggle onToggle, Add onAdd, QWidget* parent)
    : QFrame(parent), items_(std::move(items)), onToggle_(std::move(onToggle)), onAdd_(std::move(onAdd)) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("activityChecklistCard"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* progress = new QProgressBar(body);
    progress->setRange(0, int(std::max<qint64>(total, 1)));
    progress->setValue(int(completed));
    progress->setFormat(QStringLiteral("%1/%2").arg(completed).arg(total));
    progress->setMaximumHeight(14);
    column->addWidget(progress);
    for (int i = 0; i < int(items_.size()); ++i) {
        const ActivityChecklistItem& item = items_[std::size_t(i)];
        auto* box = new QCheckBox(item.title + (item.isRequired ? QStringLiteral(" *") : QString()), body);
        box->setObjectName(QStringLiteral("checklistItem"));
        box->setChecked(item.isCompleted);
        connect(box, &QCheckBox::clicked, this, [this, i] { toggle(i); });
        column->addWidget(box);
    }
    auto* addRow = new QHBoxLayout;
    title_ = new QLineEdit(body);
    title_->setObjectName(QStringLiteral("checklistTitleField"));
    title_->setPlaceholderText(uiText(&L::addChecklistItem, "Add Item"));
    auto* addButton =
        new QPushButton(glyphIcon(Glyph::add, 16, Qt::white), uiText(&L::addItem, "Add Item"), body);
    addButton->setObjectName(QStringLiteral("checklistAddButton"));
    addRow->addWidget(title_, 1);
    addRow->addWidget(addButton);
    column->addLayout(addRow);
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    connect(title_, &QLineEdit::returnPressed, this, [this] { add(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard(
        SectionCardOptions{.title = uiText(&L::checklist, "Checklist"), .icon = Glyph::checklist}, body));
}

QCoro::Task<> ActivityChecklistCard::add() {
    const QString title = title_->text().trimmed();
    if (title.isEmpty() || !onAdd_) co_return;
    QPointer<ActivityChecklistCard> self(this);
    auto call = onAdd_(title);
    const bool stored = co_await std::move(call);
    if (!self) co_return;
    if (!stored) {
        SnackBarHelper::showError(this, uiText(&AppLocalizations::errorOccurred, "An error occurred"));
        co_return;  // the typed title stays for another try
    }
    title_->clear();
}

QCoro::Task<> ActivityChecklistCard::toggle(int index) {
    if (index < 0 || index >= int(items_.size()) || !onToggle_) co_return;
    QPointer<ActivityChecklistCard> self(this);
    const QString itemId = items_[std::size_t(index)].id;
    auto call = onToggle_(itemId);
    const bool stored = co_await std::move(call);
    if (!self || stored) co_return;
    SnackBarHelper::showError(this, uiText(&AppLocalizations::errorOccurred, "An error occurred"));
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>(QStringLiteral("checklistItem"));
    if (index < boxes.size()) boxes[index]->setChecked(items_[std::size_t(index)].isCompleted);
}

}  // namespace hm
