#include "presentation/common/selectors/bill_to_selector_field.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

BillToSelectorField::BillToSelectorField(BillToSelectorOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, options_.inCard ? 0 : 12, 0, 0);
    if (!options_.visible) {
        hide();
        return;
    }
    auto* block = new QFrame(this);
    block->setObjectName(QStringLiteral("BillToBlock"));
    const HmColors& colors = hmColors(this);
    if (options_.inCard)
        block->setStyleSheet(
            QStringLiteral("#BillToBlock { background: %1; border: 1px solid %2; border-radius: 12px; }")
                .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(options_.inCard ? 8 : 0, options_.inCard ? 8 : 0, options_.inCard ? 8 : 0,
                               options_.inCard ? 8 : 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    icon_ = new QLabel(block);
    header->addWidget(icon_);
    const AppLocalizations& texts = uiTexts();
    auto* title = new QLabel(texts.elementBillTo() + u':', block);
    styleLabel(title, TextRole::titleSmall, {}, 600);
    header->addWidget(title, 1);
    column->addLayout(header);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    auto* group = new QButtonGroup(this);
    auto segment = [&](const QString& value, char16_t glyph, const QString& text) {
        auto* button = new QPushButton(glyphIcon(glyph, 16, colors[u"ink"]), text, block);
        button->setCheckable(true);
        button->setProperty("hmVariant", QStringLiteral("outlined"));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        group->addButton(button);
        connect(button, &QPushButton::clicked, this, [this, value] {
            if (value != options_.billToType && options_.onChanged) options_.onChanged(value);
            refresh();
        });
        segments->addWidget(button, 1);
        return button;
    };
    account_ =
        segment(QStringLiteral("account"), Glyph::business, options_.accountName.value_or(texts.account()));
    client_ = segment(QStringLiteral("client"), Glyph::person, options_.clientName.value_or(texts.client()));
    column->addLayout(segments);
    outer->addWidget(block);
    refresh();
}

void BillToSelectorField::setBillToType(const QString& type) {
    options_.billToType = type;
    refresh();
}

void BillToSelectorField::refresh() {
    if (!account_) return;
    const bool account = options_.billToType == u"account";
    account_->setChecked(account);
    client_->setChecked(!account);
    icon_->setPixmap(glyphPixmap(account ? Glyph::business : Glyph::person, 20, hmColors(this)[u"signal"]));
}

}  // namespace hm
