#include "presentation/features/clients/account_picker_sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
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
    // The sheet it opens in brings the drag handle.
    column->setContentsMargins(20, 0, 20, 16);
    column->setSpacing(10);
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
    // List rows, not buttons: no fill or frame, the pointer's tint only.
    const QString rowStyle =
        QStringLiteral(
            "QPushButton#accountRow { background: transparent; color: %1; border: none; border-radius: %2px;"
            " text-align: left; padding: 10px 8px; min-height: 0; font-size: 16px; font-weight: 400; }"
            " QPushButton#accountRow:hover { background: %3; }")
            .arg(AppColors::css(colors[u"ink"]))
            .arg(qRound(scaledRadius(this, 8)))
            .arg(AppColors::css(AppColors::withAlpha(colors[u"ink"], 0.04)));
    for (const Account& account : accounts_) {
        if (!matches(account, query)) continue;
        auto* row = new QPushButton(glyphIcon(Glyph::business, 20, colors[u"muted"]), account.name);
        row->setObjectName(QStringLiteral("accountRow"));
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(rowStyle);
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
