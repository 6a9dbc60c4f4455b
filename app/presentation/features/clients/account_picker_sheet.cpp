#include "presentation/features/clients/account_picker_sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

AccountPickerSheet::AccountPickerSheet(QList<Account> accounts, std::function<void(const Account&)> onPicked,
                                       QWidget* parent)
    : QWidget(parent)
    , accounts_(std::move(accounts))
    , onPicked_(std::move(onPicked))
    , search_(new QLineEdit(this)) {
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 8, 20, 16);
    column->setSpacing(10);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(t.selectAccount(), this);
    styleLabel(title, TextRole::titleMedium, {}, 600);
    column->addWidget(title);
    search_->setObjectName(QStringLiteral("accountSearch"));
    search_->setPlaceholderText(t.searchAccounts());
    search_->addAction(glyphIcon(Glyph::search, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, &AccountPickerSheet::refresh);
    column->addWidget(search_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    list_ = new QVBoxLayout(body);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    search_->setFocus();
    refresh();
}

bool AccountPickerSheet::matches(const Account& account, const QString& query) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString name = account.name.toLower();
    for (const QString& piece : query.toLower().split(blanks, Qt::SkipEmptyParts))
        if (!name.contains(piece)) return false;
    return true;
}

void AccountPickerSheet::refresh() {
    clearLayoutLater(list_);
    rows_.clear();
    const QString query = search_->text();
    const HmColors& colors = hmColors(this);
    for (const Account& account : accounts_) {
        if (!matches(account, query)) continue;
        auto* row = new QPushButton(glyphIcon(Glyph::business, 20, colors[u"muted"]), account.name);
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 10px 8px; }"));
        connect(row, &QPushButton::clicked, this, [this, account] {
            if (onPicked_) onPicked_(account);
        });
        list_->addWidget(row);
        rows_ << row;
    }
    if (rows_.isEmpty()) {
        auto* none = new QLabel(uiTexts().noAccountsFound());
        styleLabel(none, TextRole::bodyMedium, colors[u"muted"]);
        none->setAlignment(Qt::AlignCenter);
        list_->addWidget(none);
    }
    list_->addStretch(1);
}

}  // namespace hm
