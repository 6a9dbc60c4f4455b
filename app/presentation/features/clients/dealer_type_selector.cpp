#include "presentation/features/clients/dealer_type_selector.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/clients/client_type_label.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

constexpr DealerType kDealerTypes[] = {DealerType::contractor, DealerType::dealer, DealerType::designer,
                                       DealerType::other};

QString chipStyle(const QString& background, const QColor& border, const QColor& ink) {
    return QStringLiteral(
               "QPushButton { border: 1px solid %1; border-radius: 8px; padding: 5px 12px; background: %2;"
               " color: %3; }")
        .arg(AppColors::css(border), background, AppColors::css(ink));
}

QToolButton* iconButton(char16_t glyph, const QColor& color, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyphIcon(glyph, 18, color));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(32, 32);
    return button;
}

}  // namespace

DealerTypeSelector::DealerTypeSelector(DealerTypeSelectorOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    wrap_ = new WrapLayout(this, 8, 8);
    wrap_->setContentsMargins(0, 0, 0, 0);
    const HmColors& colors = hmColors(this);
    entryRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(entryRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    entry_ = new QLineEdit(entryRow_);
    entry_->setObjectName(QStringLiteral("customTypeEntry"));
    entry_->setPlaceholderText(uiTexts().addCustomType());
    entry_->setFixedSize(180, 36);
    row->addWidget(entry_);
    QToolButton* accept =
        iconButton(Glyph::check, colors[u"primary"], QStringLiteral("customTypeAccept"), entryRow_);
    QToolButton* cancel =
        iconButton(Glyph::close, colors[u"muted"], QStringLiteral("customTypeCancel"), entryRow_);
    row->addWidget(accept);
    row->addWidget(cancel);
    connect(entry_, &QLineEdit::returnPressed, this, &DealerTypeSelector::submitCustom);
    connect(accept, &QToolButton::clicked, this, &DealerTypeSelector::submitCustom);
    connect(cancel, &QToolButton::clicked, this, &DealerTypeSelector::leaveEntryMode);
    rebuild();
}

void DealerTypeSelector::setInputs(std::optional<DealerType> selected, std::optional<QString> customType) {
    options_.selected = selected;
    options_.customType = std::move(customType);
    rebuild();
}

QString DealerTypeSelector::label(DealerType type) const {
    return DealerTypeLabel::localized(type, uiTexts());
}

void DealerTypeSelector::rebuild() {
    // The entry row is kept across rebuilds so what is being typed survives; the chips are new.
    wrap_->removeWidget(entryRow_);
    clearLayoutLater(wrap_);
    const HmColors& colors = hmColors(this);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor primary = scheme.primary.isValid() ? scheme.primary : colors[u"primary"];
    const QColor container =
        scheme.primaryContainer.isValid() ? scheme.primaryContainer : colors[u"signal-soft"];
    const QColor onContainer =
        scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer : colors[u"ink"];
    const bool hasCustom = options_.customType && !options_.customType->isEmpty();

    for (DealerType type : kDealerTypes) {
        const bool chosen = !hasCustom && options_.selected == type;
        auto* chip = new QPushButton(label(type), this);
        chip->setObjectName(QStringLiteral("dealerTypeChip"));
        chip->setCheckable(true);
        chip->setChecked(chosen);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(
            chosen ? chipStyle(AppColors::css(AppColors::withAlpha(container, 0.6)), primary, primary)
                   : chipStyle(QStringLiteral("transparent"), colors[u"line"], colors[u"ink"]));
        connect(chip, &QPushButton::clicked, this, [this, chip, chosen, type] {
            chip->setChecked(chosen);  // the form decides and sets the inputs back
            if (options_.onChanged)
                options_.onChanged(chosen ? std::nullopt : std::optional<DealerType>(type));
        });
        wrap_->addWidget(chip);
    }

    if (hasCustom) {
        auto* chip = new QWidget(this);
        chip->setObjectName(QStringLiteral("customTypeChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        chip->setStyleSheet(QStringLiteral("#customTypeChip { background: %1; border-radius: 8px; }")
                                .arg(AppColors::css(container)));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(12, 0, 2, 0);
        row->setSpacing(2);
        auto* text = new QPushButton(*options_.customType, chip);
        text->setFlat(true);
        text->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; padding: 5px 0; }")
                                .arg(AppColors::css(onContainer)));
        row->addWidget(text);
        QToolButton* remove = iconButton(Glyph::close, onContainer, QStringLiteral("customTypeDelete"), chip);
        remove->setFixedSize(26, 26);
        connect(remove, &QToolButton::clicked, this, [this] {
            if (options_.onCustomChanged) options_.onCustomChanged(std::nullopt);
        });
        row->addWidget(remove);
        wrap_->addWidget(chip);
    } else if (!entryMode_) {
        auto* add = new QPushButton(glyphIcon(Glyph::add, 16, primary), uiTexts().addCustomType(), this);
        add->setObjectName(QStringLiteral("addCustomTypeChip"));
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(chipStyle(QStringLiteral("transparent"), colors[u"line"], primary));
        connect(add, &QPushButton::clicked, this, [this] {
            entryMode_ = true;
            rebuild();
            entry_->setFocus();
        });
        wrap_->addWidget(add);
    }

    const bool showEntry = entryMode_ && !hasCustom;
    if (showEntry) wrap_->addWidget(entryRow_);
    entryRow_->setVisible(showEntry);
    updateGeometry();
}

void DealerTypeSelector::submitCustom() {
    const QString text = entry_->text().trimmed();
    // Leave entry mode before reporting: the form answers by setting the inputs back, which rebuilds.
    entryMode_ = false;
    entry_->clear();
    if (!text.isEmpty() && options_.onCustomChanged) options_.onCustomChanged(text);
    rebuild();
}

void DealerTypeSelector::leaveEntryMode() {
    entryMode_ = false;
    entry_->clear();
    rebuild();
}

}  // namespace hm
