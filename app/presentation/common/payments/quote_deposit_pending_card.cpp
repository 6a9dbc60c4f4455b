#include "presentation/common/payments/quote_deposit_pending_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/utils/outside_links.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/quote_deposit_payment_link_actions.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kSavingsIcon = 0xe2eb;  // savings
constexpr char16_t kLinkIcon = 0xe157;     // link
constexpr QRgb kPendingOrange = 0xFFF57C00;

QPushButton* button(const QString& text, char16_t glyph, bool filled, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* b = new QPushButton(glyphIcon(glyph, 18, filled ? scheme.onPrimary : scheme.primary), text, parent);
    b->setProperty("hmVariant", filled ? QStringLiteral("filled") : QStringLiteral("outlined"));
    return b;
}

}  // namespace

QuoteDepositPendingCard::QuoteDepositPendingCard(QuoteDepositPendingCardOptions options,
                                                 QuoteDepositPendingActions actions, QWidget* parent)
    : QFrame(parent), options_(std::move(options)), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("QuoteDepositPendingCard"));
    const AppLocalizations& texts = uiTexts();
    const ThemeData& theme = AppTheme::current();
    if (options_.wrapInCard) {
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral("#QuoteDepositPendingCard { background: %1; border: 1px solid %2; "
                                     "border-radius: %3px; }")
                          .arg(theme.scheme.surface.name(), theme.scheme.outlineVariant.name())
                          .arg(qRound(12 * theme.radius.scale)));
    }
    auto* column = new QVBoxLayout(this);
    const int inner = options_.wrapInCard ? 16 : 0;
    column->setContentsMargins(inner, inner, inner, inner);
    column->setSpacing(8);

    if (options_.showHeader) {
        const QColor orange = QColor::fromRgba(kPendingOrange);
        auto* header = new QHBoxLayout;
        header->setSpacing(12);
        auto* icon = new QLabel(this);
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(glyphPixmap(Glyph::payments, 22, orange));
        icon->setStyleSheet(QStringLiteral("background: rgba(245, 124, 0, 30); border-radius: %1px;")
                                .arg(qRound(8 * theme.radius.scale)));
        header->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(4);
        auto* title = new QLabel(texts.depositAwaitingTitle(), this);
        styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
        text->addWidget(title);
        auto* description =
            new QLabel(options_.description.value_or(texts.orderDepositPendingDescription()), this);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        styleLabel(description, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        text->addWidget(description);
        if (options_.showAmount && options_.amount > 0) {
            auto* amount = new QLabel(
                texts.amount() + QStringLiteral(": ") + actions_.money.format(options_.amount), this);
            amount->setObjectName(QStringLiteral("DepositAmountLine"));
            styleLabel(amount, TextRole::bodyMedium, {}, QFont::DemiBold);
            text->addWidget(amount);
        }
        header->addLayout(text, 1);
        column->addLayout(header);
        column->addSpacing(8);
    }

    auto* record = button(texts.recordManualDeposit(), kSavingsIcon, true, this);
    connect(record, &QPushButton::clicked, this, [this] {
        if (actions_.recordManualDeposit) actions_.recordManualDeposit();
    });
    column->addWidget(record);
    if (options_.paymentId && actions_.hasQuickBooksConnection) {
        auto* link = button(texts.linkToExistingQuickbooksPayment(), kLinkIcon, false, this);
        connect(link, &QPushButton::clicked, this, [this] {
            if (actions_.linkQuickBooksPayment) actions_.linkQuickBooksPayment();
        });
        column->addWidget(link);
    }
    if (options_.showPaymentLink) {
        if (hasPaymentUrl()) {
            column->addWidget(
                new QuoteDepositPaymentLinkActions(options_.quoteId, options_.depositPaymentUrl, this));
        } else {
            column->addWidget(new InfoBanner(
                {texts.onlinePaymentsNotConfigured(), QString(), 0, InfoBannerType::warning}, this));
            auto* setUp = button(texts.setUpOnlinePayments(), Glyph::settings, false, this);
            connect(setUp, &QPushButton::clicked, this, [this] {
                if (actions_.setUpOnlinePayments) actions_.setUpOnlinePayments();
            });
            column->addWidget(setUp);
        }
    }
    if (options_.onSendEmail) {
        auto* email = button(texts.sendEmail(), Glyph::emailOutline, false, this);
        connect(email, &QPushButton::clicked, this, [this] { options_.onSendEmail(); });
        column->addWidget(email);
    }
}

bool QuoteDepositPendingCard::hasPaymentUrl() const {
    return !outside_links::buildQuoteDepositPaymentUrl(options_.depositPaymentUrl).isEmpty();
}

QCoro::Task<bool> recordQuoteManualDeposit(QWidget* context, ManualDepositRequest request,
                                           ManualDepositEnvironment environment,
                                           RecordManualDepositDialog::Recorder recorder,
                                           std::function<void()> refresh) {
    QPointer<QWidget> view(context);
    const bool recorded = co_await RecordManualDepositDialog::show(context, request, environment, recorder);
    if (!recorded || !view) co_return false;
    if (refresh) refresh();
    SnackBarHelper::showSuccess(view, uiTexts().depositRecordedSuccess());
    co_return true;
}

}  // namespace hm
