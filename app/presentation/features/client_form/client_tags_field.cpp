#include "presentation/features/client_form/client_tags_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_tag.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString rgba(const QColor& color, double alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha);
}

QPushButton* builtInChip(ClientTag tag, bool selected) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor color = clientTagColor(tag);
    auto* chip = new QPushButton(getLocalizedTagLabel(uiTexts(), tag));
    chip->setObjectName(QStringLiteral("TagChip_") + clientTagName(tag));
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    // Unselected chips carry a dot of the tag's colour; selected ones a check on the tag's tint.
    chip->setIcon(selected ? glyphIcon(Glyph::check, 16, scheme.onSurface) : [&color] {
        QPixmap dot(12, 12);
        dot.fill(Qt::transparent);
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(0, 0, 12, 12);
        return QIcon(dot);
    }());
    chip->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 5px 10px;"
                       " background: %2; color: %3; }")
            .arg(selected ? color.name() : scheme.outlineVariant.name(),
                 selected ? rgba(color, 0.25) : QStringLiteral("transparent"), scheme.onSurface.name()));
    return chip;
}

}  // namespace

ClientTagsField::ClientTagsField(QStringList selected, std::function<void(const QStringList&)> onChanged,
                                 QWidget* parent)
    : QWidget(parent), selected_(std::move(selected)), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("ClientTagsField"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* title = new QLabel(uiText(&AppLocalizations::clientTags, "Client Tags"));
    styleLabel(title, TextRole::titleSmall, scheme.onSurface, 600);
    column->addWidget(title);
    builtIn_ = new QWidget;
    builtInLayout_ = new WrapLayout(builtIn_, 8, 8);
    column->addWidget(builtIn_);

    auto* entryRow = new QHBoxLayout;
    entry_ = new QLineEdit;
    entry_->setObjectName(QStringLiteral("CustomTagEntry"));
    entry_->setPlaceholderText(uiText(&AppLocalizations::addCustomTag, "Add custom tag..."));
    entry_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 6px 10px; }")
            .arg(scheme.outline.name()));
    auto* add = new QPushButton(glyphIcon(Glyph::add, 20, scheme.onPrimary), QString());
    add->setObjectName(QStringLiteral("AddCustomTag"));
    add->setCursor(Qt::PointingHandCursor);
    add->setFixedSize(36, 36);
    add->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border-radius: 8px; }").arg(scheme.primary.name()));
    connect(add, &QPushButton::clicked, this, [this] { addCustomTag(); });
    connect(entry_, &QLineEdit::returnPressed, this, [this] { addCustomTag(); });
    entryRow->addWidget(entry_, 1);
    entryRow->addWidget(add);
    column->addLayout(entryRow);

    custom_ = new QWidget;
    customLayout_ = new WrapLayout(custom_, 6, 6);
    column->addWidget(custom_);
    rebuild();
}

QPushButton* ClientTagsField::chip(const QString& name) const {
    // Chips of an earlier build wait hidden for their deletion.
    for (QPushButton* chip : builtIn_->findChildren<QPushButton*>(QStringLiteral("TagChip_") + name))
        if (!chip->isHidden()) return chip;
    return nullptr;
}

void ClientTagsField::toggleTag(const QString& name) {
    if (selected_.contains(name))
        selected_.removeAll(name);
    else
        selected_.append(name);
    changed();
}

void ClientTagsField::removeTag(const QString& text) {
    selected_.removeOne(text);
    changed();
}

void ClientTagsField::addCustomTag() {
    const QString text = entry_->text().trimmed();
    // A tag already in the list keeps its typed text so the user sees why nothing happened.
    if (text.isEmpty() || selected_.contains(text)) return;
    selected_.append(text);
    entry_->clear();
    changed();
}

void ClientTagsField::changed() {
    rebuild();
    if (onChanged_) onChanged_(selected_);
}

void ClientTagsField::rebuild() {
    clearLayoutLater(builtInLayout_);
    clearLayoutLater(customLayout_);
    for (ClientTag tag : kClientTags) {
        const QString name = clientTagName(tag);
        QPushButton* chip = builtInChip(tag, selected_.contains(name));
        connect(chip, &QPushButton::clicked, this, [this, name] { toggleTag(name); });
        builtInLayout_->addWidget(chip);
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    bool anyCustom = false;
    for (const QString& text : selected_) {
        if (clientTagFromString(text)) continue;
        anyCustom = true;
        auto* chip = new QPushButton(text);
        chip->setObjectName(QStringLiteral("CustomTagChip"));
        chip->setIcon(glyphIcon(Glyph::close, 16, scheme.onSurfaceVariant));
        chip->setLayoutDirection(Qt::RightToLeft);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 8px;"
                           " background: %2; color: %3; }")
                .arg(scheme.outlineVariant.name(), scheme.surfaceContainerHigh.name(),
                     scheme.onSurface.name()));
        connect(chip, &QPushButton::clicked, this, [this, text] { removeTag(text); });
        customLayout_->addWidget(chip);
    }
    custom_->setVisible(anyCustom);
}

}  // namespace hm
