#include "presentation/features/project_form/project_type_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/models/project/project_type.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr quint32 kPurple = 0xFF9333EA;

QColor colorOf(const QString& key) {
    for (const auto& [name, argb] : projectTypeColors())
        if (name == key) return QColor::fromRgba(argb);
    return QColor::fromRgba(kPurple);
}

QIcon iconOf(const std::optional<QString>& key, int size, const QColor& color) {
    ProjectType probe;
    probe.icon = key.value_or(QStringLiteral("category"));
    return getIconFromName(probe.resolvedIcon(), size, color);
}

}  // namespace

ProjectTypeDialog::ProjectTypeDialog(ProjectTypeLook initial, bool isEdit, QWidget* parent)
    : QDialog(parent), look_(std::move(initial)) {
    setObjectName(QStringLiteral("ProjectTypeDialog"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString title =
        isEdit ? uiText(&L::edit, "Edit") + QLatin1Char(' ') + uiText(&L::projectType, "Job Type")
               : uiText(&L::addNewProjectType, "Add new type...");
    setWindowTitle(title);
    const QWidget* window = parent ? parent->window() : nullptr;
    const int width = window && window->width() >= 600 ? 520 : 400;

    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(title);
    styleLabel(heading, TextRole::titleLarge, scheme.onSurface);
    outer->addWidget(heading);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setFixedWidth(width);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    preview_ = new QLabel;
    preview_->setObjectName(QStringLiteral("TypePreview"));
    preview_->setAlignment(Qt::AlignCenter);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);

    name_ = new QLineEdit(look_.name);
    name_->setPlaceholderText(uiText(&L::name, "Name"));
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        look_.name = text;
        refresh();
    });
    layout->addWidget(new QLabel(uiText(&L::name, "Name")));
    layout->addWidget(name_);
    if (!isEdit) name_->setFocus();

    layout->addWidget(new QLabel(uiText(&L::colorLabel, "Color name")));
    auto* swatchBox = new QWidget;
    auto* swatchRow = new WrapLayout(swatchBox, 8, 8);
    for (const auto& [key, argb] : projectTypeColors()) {
        auto* swatch = new QToolButton;
        swatch->setObjectName(QStringLiteral("Swatch_") + key);
        swatch->setFixedSize(34, 34);
        swatch->setCursor(Qt::PointingHandCursor);
        const QString chosen = key;
        connect(swatch, &QToolButton::clicked, this, [this, chosen] {
            look_.color = chosen;
            refresh();
        });
        swatchRow->addWidget(swatch);
        swatches_ << swatch;
    }
    layout->addWidget(swatchBox);

    layout->addWidget(new QLabel(uiText(&L::icon, "Icon")));
    auto* tileBox = new QWidget;
    auto* tiles = new QGridLayout(tileBox);
    tiles->setSpacing(6);
    const int perRow = width >= 520 ? 9 : 7;
    int index = 0;
    for (const QString& key : projectTypeIconKeys()) {
        auto* tile = new QToolButton;
        tile->setObjectName(QStringLiteral("Icon_") + key);
        tile->setFixedSize(44, 44);
        tile->setIconSize(QSize(22, 22));
        tile->setCursor(Qt::PointingHandCursor);
        connect(tile, &QToolButton::clicked, this, [this, key] {
            look_.icon = key;
            refresh();
        });
        tiles->addWidget(tile, index / perRow, index % perRow);
        tiles_ << tile;
        ++index;
    }
    layout->addWidget(tileBox);
    scroll->setWidget(body);
    scroll->setMinimumWidth(width + 12);
    scroll->setMinimumHeight(std::min(520, body->sizeHint().height() + 8));
    outer->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel->setFlat(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"));
    save->setObjectName(QStringLiteral("TypeDialogSave"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { trySave(); });
    actions->addWidget(cancel);
    actions->addWidget(save);
    outer->addLayout(actions);
    refresh();
}

ProjectTypeLook ProjectTypeDialog::look() const {
    ProjectTypeLook answer = look_;
    answer.name = answer.name.trimmed();
    return answer;
}

void ProjectTypeDialog::trySave() {
    if (look_.name.trimmed().isEmpty()) return;
    accept();
}

void ProjectTypeDialog::refresh() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor color = colorOf(look_.color);
    const QString name = look_.name.trimmed().isEmpty() ? QStringLiteral("Preview") : look_.name.trimmed();
    preview_->setText(QStringLiteral("<span>%1</span>").arg(name.toHtmlEscaped()));
    preview_->setTextFormat(Qt::RichText);
    preview_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 16px;"
                                           " padding: 8px 18px; font-weight: 600; }")
                                .arg(color.name()));
    int i = 0;
    for (const auto& [key, argb] : projectTypeColors()) {
        const bool chosen = key == look_.color;
        QToolButton* swatch = swatches_.at(i++);
        swatch->setIcon(chosen ? glyphIcon(Glyph::check, 18, Qt::white) : QIcon());
        swatch->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border-radius: 17px; border: %2px solid %3; }")
                .arg(QColor::fromRgba(argb).name(), chosen ? QStringLiteral("3") : QStringLiteral("0"),
                     scheme.onSurface.name()));
    }
    i = 0;
    for (const QString& key : projectTypeIconKeys()) {
        const bool chosen = look_.icon && *look_.icon == key;
        QToolButton* tile = tiles_.at(i++);
        tile->setIcon(iconOf(key, 22, chosen ? color : scheme.onSurfaceVariant));
        tile->setStyleSheet(
            chosen
                ? QStringLiteral("QToolButton { background: %1; border: 2px solid %2; border-radius: 8px; }")
                      .arg(QColor(color.red(), color.green(), color.blue(), 40).name(QColor::HexArgb),
                           color.name())
                : QStringLiteral("QToolButton { background: transparent; border: 1px solid %1;"
                                 " border-radius: 8px; }")
                      .arg(scheme.outlineVariant.name()));
    }
}

QCoro::Task<std::optional<ProjectTypeLook>> ProjectTypeDialog::ask(QWidget* context, ProjectTypeLook initial,
                                                                   bool isEdit) {
    auto* dialog = new ProjectTypeDialog(std::move(initial), isEdit, context);
    std::optional<ProjectTypeLook> answer;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &answer] { answer = dialog->look(); });
    co_await runDialog(dialog);
    co_return answer;
}

}  // namespace hm
