#include "presentation/features/auth/user_type_card.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kRadioUnchecked = 0xe836;  // radio_button_unchecked
constexpr char16_t kHandyman = 0xf10b;        // handyman: crossed tools

struct TypeTexts {
    QString label;
    QString who;
    QStringList benefits;
    char16_t icon;
};

TypeTexts textsOf(UserType type) {
    const AppLocalizations& l10n = AppLocalizations::of();
    switch (type) {
        case UserType::fabricator:
            return {l10n.accountTypeContractor(), l10n.signupTypeContractorWho(),
                    l10n.signupTypeContractorBenefits(), kHandyman};
        case UserType::professional:
            return {l10n.signupTypeSub(), l10n.signupTypeSubWho(), l10n.signupTypeSubBenefits(),
                    Glyph::engineering};
        case UserType::homeowner:
            break;
    }
    return {l10n.userTypeHomeowner(), l10n.signupTypeHomeownerWho(), l10n.signupTypeHomeownerBenefits(),
            Glyph::home};
}

}  // namespace

UserTypeCard::UserTypeCard(UserType type, std::function<void(UserType)> onTap, QWidget* parent)
    : QFrame(parent), type_(type), onTap_(std::move(onTap)) {
    const TypeTexts texts = textsOf(type);
    setObjectName(QStringLiteral("UserTypeCard"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(texts.label);
    const ColorScheme& scheme = AppTheme::current().scheme;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    tile_ = new QLabel(this);
    tile_->setFixedSize(48, 48);
    tile_->setAlignment(Qt::AlignCenter);
    tile_->setPixmap(glyphPixmap(texts.icon, 26, scheme.primary));
    tile_->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px; border: none;")
                             .arg(scheme.primaryContainer.name()));
    top->addWidget(tile_);
    label_ = new QLabel(texts.label, this);
    styleLabel(label_, TextRole::titleMedium);
    top->addWidget(label_, 1);
    mark_ = new QLabel(this);
    top->addWidget(mark_, 0, Qt::AlignTop);
    layout->addLayout(top);
    auto* who = new QLabel(texts.who, this);
    who->setWordWrap(true);
    styleLabel(who, TextRole::bodyMedium);
    who->setProperty("hmTone", QStringLiteral("muted"));
    layout->addWidget(who);

    benefits_ = new QWidget(this);
    auto* list = new QVBoxLayout(benefits_);
    list->setContentsMargins(0, 4, 0, 0);
    list->setSpacing(6);
    auto* divider = new QFrame(benefits_);
    divider->setFrameShape(QFrame::HLine);
    divider->setProperty("hmTone", QStringLiteral("muted"));
    list->addWidget(divider);
    for (const QString& entry : texts.benefits) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* tick = new QLabel(benefits_);
        tick->setPixmap(glyphPixmap(Glyph::check, 16, scheme.primary));
        row->addWidget(tick, 0, Qt::AlignTop);
        auto* text = new QLabel(entry, benefits_);
        text->setWordWrap(true);
        styleLabel(text, TextRole::bodySmall);
        row->addWidget(text, 1);
        list->addLayout(row);
    }
    layout->addWidget(benefits_);
    // Side by side, the cards share the height of the tallest; their content stays at the top.
    layout->addStretch();
    benefits_->hide();
    restyle();
}

void UserTypeCard::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    restyle();
}

void UserTypeCard::setExpanded(bool expanded) {
    expanded_ = expanded;
    benefits_->setVisible(expanded);
}

void UserTypeCard::restyle() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor tint(scheme.primaryContainer.red(), scheme.primaryContainer.green(),
                      scheme.primaryContainer.blue(), 90);
    setStyleSheet(selected_ ? QStringLiteral("#UserTypeCard { border: 2px solid %1; border-radius: 16px;"
                                             " background: %2; }")
                                  .arg(scheme.primary.name(), tint.name(QColor::HexArgb))
                            : QStringLiteral("#UserTypeCard { border: 1px solid %1; border-radius: 16px; }")
                                  .arg(scheme.outlineVariant.name()));
    label_->setStyleSheet(selected_ ? QStringLiteral("color: %1;").arg(scheme.primary.name()) : QString());
    mark_->setPixmap(selected_ ? glyphPixmap(Glyph::checkCircle, 24, scheme.primary)
                               : glyphPixmap(kRadioUnchecked, 24, scheme.outline));
    setAccessibleDescription(selected_ ? QStringLiteral("selected") : QString());
}

void UserTypeCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(type_);
    QFrame::mouseReleaseEvent(event);
}

void UserTypeCard::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        onTap_) {
        onTap_(type_);
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace hm
