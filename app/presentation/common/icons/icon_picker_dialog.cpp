#include "presentation/common/icons/icon_picker_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utils/icon_names.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
using L = AppLocalizations;
}

QStringList IconPickerDialog::matchingNames(const QString& search) {
    const QString needle = search.toLower();
    QStringList names;
    for (const IconName& icon : IconNames::all()) {
        const QString name = QString::fromUtf16(icon.name);
        if (needle.isEmpty() || QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')).contains(needle))
            names.append(name);
    }
    return names;
}

IconPickerDialog::IconPickerDialog(std::optional<QString> current, QWidget* parent)
    : QDialog(parent)
    , selected_(std::move(current))
    , search_(new QLineEdit)
    , grid_(new QWidget)
    , noResults_(new QLabel(uiText(&L::noResultsFound, "No results found")))
    , remove_(new QPushButton(uiText(&L::remove, "Remove"))) {
    setWindowTitle(uiText(&L::selectIcon, "Select icon"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(uiText(&L::selectIcon, "Select icon"));
    styleLabel(title, TextRole::titleLarge);
    layout->addWidget(title);

    search_->setPlaceholderText(uiText(&L::searchIcons, "Search icons..."));
    search_->addAction(glyphIcon(Glyph::search, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    connect(search_, &QLineEdit::textChanged, this, [this] { rebuildGrid(); });
    layout->addWidget(search_);

    auto* area = new QWidget;
    area->setFixedSize(340, 400 - 48);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    new QGridLayout(grid_);
    grid_->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QGridLayout*>(grid_->layout())->setSpacing(4);
    areaLayout->addWidget(grid_);
    styleLabel(noResults_, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    areaLayout->addWidget(noResults_, 1, Qt::AlignCenter);
    areaLayout->addStretch(1);
    layout->addWidget(area, 1);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    auto* confirm = new QPushButton(uiText(&L::confirm, "Confirm"));
    confirm->setDefault(true);
    actions->addWidget(remove_);
    actions->addWidget(cancel);
    actions->addWidget(confirm);
    layout->addLayout(actions);
    connect(remove_, &QPushButton::clicked, this, [this] {
        result_ = QString();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_.reset();
        reject();
    });
    connect(confirm, &QPushButton::clicked, this, [this] {
        result_ = selected_;
        accept();
    });
    rebuildGrid();
}

void IconPickerDialog::select(const QString& name) {
    selected_ = name;
    rebuildGrid();
}

void IconPickerDialog::rebuildGrid() {
    auto* layout = static_cast<QGridLayout*>(grid_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const HmColors& colors = hmColors(this);
    const QStringList names = matchingNames(search_->text());
    const int cell = (340 - 4 * (kColumns - 1)) / kColumns;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const bool chosen = selected_ == name;
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("icon_") + name);
        button->setFixedSize(cell, cell);
        button->setIcon(getIconFromName(name, 24, chosen ? colors[u"primary"] : colors[u"muted"]));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')));
        button->setAutoRaise(!chosen);
        button->setStyleSheet(chosen ? QStringLiteral("QToolButton { background: %1; border: 2px solid %2;"
                                                      " border-radius: 8px; }")
                                           .arg(colors[u"surface-2"].name(), colors[u"primary"].name())
                                     : QString());
        connect(button, &QToolButton::clicked, this, [this, name] { select(name); });
        layout->addWidget(button, static_cast<int>(i / kColumns), static_cast<int>(i % kColumns));
    }
    grid_->setVisible(!names.isEmpty());
    noResults_->setVisible(names.isEmpty());
    remove_->setVisible(selected_.has_value());
}

QCoro::Task<std::optional<QString>> IconPickerDialog::show(QWidget* context, std::optional<QString> current) {
    auto* dialog = new IconPickerDialog(std::move(current), context);
    QPointer<IconPickerDialog> guard(dialog);
    co_await runDialog(dialog);
    std::optional<QString> result = guard ? guard->result() : std::nullopt;
    co_return result;
}

}  // namespace hm
