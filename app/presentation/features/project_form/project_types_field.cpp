#include "presentation/features/project_form/project_types_field.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/project_types_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString typeLabel(const ProjectType& type) {
    return uiTexts().translateProjectType(type.name, type.isSystem);
}

QString errorPrefix() {
    return uiTexts().isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error");
}

// The round number badge a selected chip shows in place of its icon.
QIcon orderBadge(int order, const QColor& color) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 36, 36));
    painter.setPen(color);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 40, 40), Qt::AlignCenter, QString::number(order));
    return QIcon(pixmap);
}

// One company type: a pill that picks it, with a menu for the company's own types.
class TypeChip : public QToolButton {
public:
    TypeChip(const ProjectType& type, int order, bool custom, std::function<void(QPoint)> menu)
        : menu_(std::move(menu)) {
        const ColorScheme& scheme = AppTheme::current().scheme;
        const QColor color = QColor::fromRgba(type.resolvedColor());
        const bool selected = order > 0;
        setObjectName(QStringLiteral("TypeChip_") + type.id);
        setCursor(Qt::PointingHandCursor);
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setIconSize(QSize(16, 16));
        QString text = typeLabel(type);
        if (custom && !selected) text += QStringLiteral("  ⋮");
        setText(text);
        setIcon(selected ? orderBadge(order, color) : getIconFromName(type.resolvedIcon(), 16, color));
        setStyleSheet(selected
                          ? QStringLiteral("QToolButton { background: %1; color: white; font-weight: 600;"
                                           " border: 1px solid %1; border-radius: 16px; padding: 6px 12px; }")
                                .arg(color.name())
                          : QStringLiteral("QToolButton { background: %1; color: %2; font-weight: 500;"
                                           " border: 1px solid %3; border-radius: 16px; padding: 6px 12px; }")
                                .arg(scheme.surfaceContainerLow.name(), scheme.onSurface.name(),
                                     scheme.outlineVariant.name()));
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (menu_) menu_(event->globalPos());
    }

private:
    std::function<void(QPoint)> menu_;
};

}  // namespace

ProjectTypesField::ProjectTypesField(state::ProviderContainer& container, ProjectTypesFieldOptions options,
                                     QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , options_(std::move(options))
    , selected_(options_.selectedTypes) {
    setObjectName(QStringLiteral("ProjectTypesField"));
    if (!options_.customize) options_.customize = &ProjectTypeDialog::ask;
    if (!options_.confirmDelete)
        options_.confirmDelete = [](QWidget* context, ProjectType type) -> QCoro::Task<bool> {
            const QString title =
                uiText(&L::delete_, "Delete") + QLatin1Char(' ') + uiText(&L::projectType, "Job Type");
            const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(
                context, title, uiTexts().confirmDeleteMaterial(type.name));
            co_return answer.value_or(false);
        };
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::projectType, "Job Type"));
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, 600);
    header->addWidget(title, 1);
    reorder_ = new QToolButton;
    reorder_->setObjectName(QStringLiteral("ReorderTypesButton"));
    reorder_->setAutoRaise(true);
    reorder_->setIcon(glyphIcon(Glyph::swap, 18, scheme.onSurfaceVariant));
    reorder_->setToolTip(uiText(&L::reorderProjectTypes, "Reorder Job Types"));
    connect(reorder_, &QToolButton::clicked, this, [this] { showReorderDialog(); });
    header->addWidget(reorder_);
    layout->addLayout(header);
    auto* hint = new QLabel(uiText(&L::projectTypeHint, "Select one or more types for this job"));
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    layout->addWidget(hint);

    chipsHost_ = new QWidget;
    chips_ = new WrapLayout(chipsHost_, 8, 8);
    layout->addWidget(chipsHost_);

    auto* nameRow = new QHBoxLayout;
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("TypeNameBox"));
    connect(name_, &QLineEdit::textEdited, this, [this] {
        if (useOneTime_) applyOneTimeName();
        refreshSummary();
    });
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (useOneTime_)
            applyOneTimeName();
        else
            addCustomType();
    });
    nameRow->addWidget(name_, 1);
    add_ = new QPushButton;
    add_->setObjectName(QStringLiteral("AddTypeButton"));
    add_->setIcon(glyphIcon(Glyph::add, 20, scheme.onPrimary));
    add_->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 8px; padding: 8px; }")
                            .arg(scheme.primary.name()));
    connect(add_, &QPushButton::clicked, this, [this] { addCustomType(); });
    nameRow->addWidget(add_);
    layout->addLayout(nameRow);

    oneTime_ = new QCheckBox(uiText(&L::useAsOneTimeOnly, "Use for this job only (don't save as type)"));
    oneTime_->setObjectName(QStringLiteral("OneTimeTypeCheck"));
    connect(oneTime_, &QCheckBox::toggled, this, [this](bool on) { setUseOneTime(on); });
    layout->addWidget(oneTime_);

    error_ = new QLabel;
    error_->setWordWrap(true);
    styleLabel(error_, TextRole::bodySmall, scheme.error);
    layout->addWidget(error_);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("TypesSummary"));
    summary_->setWordWrap(true);
    summary_->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(46,125,50,0.12); color: #2E7D32;"
                       " border-radius: 8px; padding: 8px 12px; }"));
    layout->addWidget(summary_);

    if (options_.initialCustomTypeName && !options_.initialCustomTypeName->isEmpty()) {
        name_->setText(*options_.initialCustomTypeName);
        useOneTime_ = true;
        const QSignalBlocker block(oneTime_);
        oneTime_->setChecked(true);
    }
    setErrorText(options_.errorText);
    setCreating(false);
    watch_ = std::make_shared<state::ProviderSubscription>(
        container_.listen(projectTypesProvider, [this](const auto&) { rebuildChips(); }));
    rebuildChips();
}

ProjectTypesField::~ProjectTypesField() = default;

void ProjectTypesField::setErrorText(const std::optional<QString>& text) {
    options_.errorText = text;
    error_->setText(text.value_or(QString()));
    error_->setVisible(text && !text->isEmpty());
}

QWidget* ProjectTypesField::chipFor(const QString& typeId) const {
    return chipsHost_->findChild<QWidget*>(QStringLiteral("TypeChip_") + typeId);
}

void ProjectTypesField::rebuildChips() {
    clearLayoutLater(chips_);
    const state::AsyncValue<QList<ProjectType>> types = container_.read(projectTypesProvider);
    reorder_->setVisible(types.hasValue());
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (const QList<ProjectType>* list = types.valueOrNull()) {
        for (const ProjectType& type : *list) {
            int order = 0;
            for (size_t i = 0; i < selected_.size(); ++i)
                if (selected_[i].id == type.id) order = int(i) + 1;
            std::function<void(QPoint)> menu;
            if (!type.isSystem) menu = [this, type](QPoint at) { showMenu(type, at); };
            auto* chip = new TypeChip(type, order, !type.isSystem, menu);
            connect(chip, &QToolButton::clicked, this, [this, type] { toggleType(type); });
            chips_->addWidget(chip);
        }
    } else if (types.hasError()) {
        auto* failed =
            new QLabel(QStringLiteral("Error loading types: ") + friendlyErrorMessage(types.error()));
        failed->setWordWrap(true);
        styleLabel(failed, TextRole::bodySmall, scheme.error);
        chips_->addWidget(failed);
    } else {
        auto* loading = new QLabel(QStringLiteral("…"));
        chips_->addWidget(loading);
    }
    refreshSummary();
}

void ProjectTypesField::refreshSummary() {
    QStringList parts;
    for (const ProjectType& type : selected_) parts << typeLabel(type);
    const QString typed = name_->text().trimmed();
    if (useOneTime_ && !typed.isEmpty()) parts << typed;
    summary_->setText(parts.join(QStringLiteral(" + ")));
    summary_->setVisible(!parts.isEmpty());
}

void ProjectTypesField::reportSelection() {
    rebuildChips();
    if (options_.onSelectionChanged) options_.onSelectionChanged(selected_);
}

void ProjectTypesField::toggleType(const ProjectType& type) {
    const auto found = std::find_if(selected_.begin(), selected_.end(),
                                    [&](const ProjectType& t) { return t.id == type.id; });
    if (found == selected_.end())
        selected_.push_back(type);
    else
        selected_.erase(found);
    reportSelection();
}

void ProjectTypesField::applyOneTimeName() {
    const QString typed = name_->text().trimmed();
    if (options_.onCustomTypeNameChanged)
        options_.onCustomTypeNameChanged(typed.isEmpty() ? std::nullopt : std::optional<QString>(typed));
}

void ProjectTypesField::setUseOneTime(bool on) {
    useOneTime_ = on;
    if (oneTime_->isChecked() != on) {
        const QSignalBlocker block(oneTime_);
        oneTime_->setChecked(on);
    }
    if (on) {
        applyOneTimeName();
    } else if (options_.onCustomTypeNameChanged) {
        options_.onCustomTypeNameChanged(std::nullopt);
    }
    setCreating(creating_);
    refreshSummary();
}

void ProjectTypesField::setCreating(bool creating) {
    creating_ = creating;
    name_->setEnabled(!creating);
    name_->setPlaceholderText(useOneTime_ ? uiText(&L::customTypeNameHint, "Custom type name...")
                                          : uiText(&L::addNewProjectType, "Add new type..."));
    add_->setVisible(!useOneTime_);
    add_->setEnabled(!creating);
}

QCoro::Task<void> ProjectTypesField::addCustomType() {
    const QString typed = name_->text().trimmed();
    if (typed.isEmpty() || creating_) co_return;
    QPointer<ProjectTypesField> self(this);
    const auto customize = options_.customize;
    // Named first: a temporary handed to an awaited call is destroyed twice by this compiler.
    const ProjectTypeLook initial{typed, std::nullopt};
    const std::optional<ProjectTypeLook> look = co_await customize(this, initial, false);
    if (!self || !look) co_return;
    setCreating(true);
    std::shared_ptr<ProjectTypesNotifier> types = container_.notifier(projectTypesProvider);
    std::exception_ptr failure;
    std::optional<ProjectType> created;
    try {
        created = co_await types->createProjectType(look->name, look->color, look->icon);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setCreating(false);
    if (failure) {
        SnackBarHelper::showError(this, uiTexts().errorCreatingType(friendlyErrorMessage(failure)));
        co_return;
    }
    selected_.push_back(*created);
    name_->clear();
    reportSelection();
}

QCoro::Task<void> ProjectTypesField::editType(ProjectType type) {
    QPointer<ProjectTypesField> self(this);
    const auto customize = options_.customize;
    ProjectTypeLook initial{type.name, type.icon, type.color.value_or(QStringLiteral("purple"))};
    const std::optional<ProjectTypeLook> look = co_await customize(this, initial, true);
    if (!self || !look) co_return;
    std::shared_ptr<ProjectTypesNotifier> types = container_.notifier(projectTypesProvider);
    std::exception_ptr failure;
    try {
        co_await types->updateProjectType(type.id, look->name, look->color, look->icon);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(this, errorPrefix() + QStringLiteral(": ") + friendlyErrorMessage(failure));
        co_return;
    }
    for (ProjectType& chosen : selected_) {
        if (chosen.id != type.id) continue;
        chosen.name = look->name;
        chosen.icon = look->icon;
        chosen.color = look->color;
        reportSelection();
        break;
    }
    SnackBarHelper::showSuccess(this, uiText(&L::changesSavedSuccess, "Changes saved successfully!"));
}

QCoro::Task<void> ProjectTypesField::deleteType(ProjectType type) {
    QPointer<ProjectTypesField> self(this);
    const auto confirm = options_.confirmDelete;
    const bool confirmed = co_await confirm(this, type);
    if (!self || !confirmed) co_return;
    std::shared_ptr<ProjectTypesNotifier> types = container_.notifier(projectTypesProvider);
    std::exception_ptr failure;
    try {
        co_await types->deleteProjectType(type.id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        SnackBarHelper::showError(this, errorPrefix() + QStringLiteral(": ") + friendlyErrorMessage(failure));
        co_return;
    }
    std::erase_if(selected_, [&](const ProjectType& t) { return t.id == type.id; });
    reportSelection();
    SnackBarHelper::showSuccess(this, uiText(&L::success, "Success"));
}

void ProjectTypesField::showMenu(const ProjectType& type, const QPoint& globalPos) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(glyphIcon(Glyph::edit, 18, AppTheme::current().scheme.onSurface),
                    uiText(&L::edit, "Edit"), this, [this, type] { editType(type); });
    menu->addAction(glyphIcon(Glyph::deleteOutline, 18, AppTheme::current().scheme.error),
                    uiText(&L::delete_, "Delete"), this, [this, type] { deleteType(type); });
    menu->popup(globalPos);
}

QCoro::Task<void> ProjectTypesField::showReorderDialog() {
    const state::AsyncValue<QList<ProjectType>> current = container_.read(projectTypesProvider);
    const QList<ProjectType>* listed = current.valueOrNull();
    if (!listed) co_return;
    const QList<ProjectType> copy = *listed;
    auto* dialog = new QDialog(this);
    dialog->setWindowTitle(uiText(&L::reorderProjectTypes, "Reorder Job Types"));
    auto* layout = new QVBoxLayout(dialog);
    auto* rows = new QListWidget;
    rows->setObjectName(QStringLiteral("ReorderList"));
    rows->setDragDropMode(QAbstractItemView::InternalMove);
    for (const ProjectType& type : copy) {
        auto* item = new QListWidgetItem(
            getIconFromName(type.resolvedIcon(), 18, QColor::fromRgba(type.resolvedColor())),
            typeLabel(type));
        item->setData(Qt::UserRole, type.id);
        rows->addItem(item);
    }
    const QWidget* window = this->window();
    const int width = window->width() > 600 ? 650 : 350;
    const int height = std::clamp(int(copy.size()) * 52, 200, std::max(200, int(window->height() * 0.7)));
    rows->setFixedSize(width, height);
    layout->addWidget(rows);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"));
    connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
    QStringList ids;
    connect(dialog, &QDialog::accepted, dialog, [rows, &ids] {
        for (int i = 0; i < rows->count(); ++i) ids << rows->item(i)->data(Qt::UserRole).toString();
    });
    QPointer<ProjectTypesField> self(this);
    const int result = co_await runDialog(dialog);
    if (!self || result != QDialog::Accepted) co_return;
    std::shared_ptr<ProjectTypesNotifier> types = container_.notifier(projectTypesProvider);
    const bool saved = co_await types->reorderProjectTypes(ids);
    if (self && saved)
        SnackBarHelper::showSuccess(this, uiText(&L::changesSavedSuccess, "Changes saved successfully!"));
}

}  // namespace hm
