#include "presentation/common/payments/quote_deposit_payment_link_actions.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

#include "core/utils/contact_links.h"
#include "core/utils/outside_links.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

constexpr char16_t kLinkActionIcon = 0xe157;  // link
constexpr char16_t kOpenInNew = 0xe89e;       // open_in_new
constexpr int kSideBySideWidth = 400;

QCoro::Task<void> openPage(QString url) {
    const QUrl page(url);
    co_await contact_links::launchWebUri(page);  // an unusable link is silently ignored
}

}  // namespace

QuoteDepositPaymentLinkActions::QuoteDepositPaymentLinkActions(QString quoteId,
                                                               std::optional<QString> depositPaymentUrl,
                                                               QWidget* parent)
    : QWidget(parent)
    , quoteId_(std::move(quoteId))
    , url_(outside_links::buildQuoteDepositPaymentUrl(depositPaymentUrl)) {
    setObjectName(QStringLiteral("QuoteDepositPaymentLinkActions"));
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    copy_ =
        new QPushButton(glyphIcon(kLinkActionIcon, 18, scheme.primary), texts.copyDepositPaymentLink(), this);
    copy_->setProperty("hmVariant", QStringLiteral("outlined"));
    copy_->setEnabled(!url_.isEmpty());
    connect(copy_, &QPushButton::clicked, this,
            [this] { ClipboardHelper::copy(this, url_, uiTexts().linkCopied()); });
    open_ =
        new QPushButton(glyphIcon(kOpenInNew, 18, scheme.onPrimary), texts.openDepositPaymentLink(), this);
    open_->setProperty("hmVariant", QStringLiteral("filled"));
    open_->setEnabled(hasUrl());
    connect(open_, &QPushButton::clicked, this, [this] { openPage(url_); });
    for (QPushButton* button : {copy_, open_}) {
        button->setStyleSheet(QStringLiteral("padding: 0 10px;"));
        button->setMinimumWidth(0);
    }
    layout_->addWidget(copy_, 1);
    layout_->addWidget(open_, 1);
}

bool QuoteDepositPaymentLinkActions::isSideBySide() const {
    return layout_->direction() == QBoxLayout::LeftToRight;
}

void QuoteDepositPaymentLinkActions::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_->setDirection(event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}

}  // namespace hm
