#include "presentation/features/contracts/contract_detail_screen.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "core/errors/app_exception.h"
#include "core/state/watcher.h"
#include "core/utils/date_format_context.h"
#include "data/json/json.h"
#include "data/state/crm/contracts_state.h"
#include "presentation/common/cards/detail_row.h"
#include "presentation/common/cards/info_chip.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/plain_scroll_area.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/features/contracts/signed_pdf_preview.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QString timeText(const DateTime& value) {
    return date_text::withSkeleton(value.toQDateTime().toLocalTime(), uiTexts().locale().tag(),
                                   QStringLiteral("yMdHm"));
}

QString clientField(const Contract& contract, const char* key) {
    if (!contract.client || !contract.client->isObject()) return {};
    const Json& client = contract.client->get();
    const auto it = client.find(key);
    return it != client.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The contract cards line their values up behind labels 100 wide.
QWidget* detailRow(const QString& label, const QString& value, QWidget* parent) {
    return new DetailRow(label, value, 100, {}, parent);
}

struct StatusLook {
    QString label;
    QColor color;
};

StatusLook statusLook(const QString& status, const QWidget* context) {
    const HmColors& colors = hmColors(context);
    const AppLocalizations& texts = uiTexts();
    if (status == QStringLiteral("draft")) return {texts.requisitionStatusDraft(), colors[u"muted"]};
    if (status == QStringLiteral("sent")) return {texts.poSent(), QColor(0xFF2196F3)};
    if (status == QStringLiteral("viewed")) return {texts.viewed(), QColor(0xFFFF9800)};
    if (status == QStringLiteral("signed")) return {texts.signed_(), QColor(0xFF4CAF50)};
    if (status == QStringLiteral("expired")) return {texts.expired(), colors[u"danger"]};
    return {status, colors[u"muted"]};
}

}  // namespace

ContractDetailScreen::ContractDetailScreen(state::ProviderContainer& container, QString contractId,
                                           Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), contractId_(std::move(contractId)), hooks_(std::move(hooks)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(uiText(&AppLocalizations::contractDetails, "Contract Details"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    title->setContentsMargins(16, 12, 16, 8);
    column->addWidget(title);
    auto* holder = new QWidget(this);
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder, 1);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, contractByIdProvider(contractId_), [this](const auto& value) {
        clearLayoutLater(body_);
        rendered_ = false;
        if (value.hasError() && !value.isLoading()) {
            ErrorStateOptions options;
            options.message = friendlyErrorMessage(value.error());
            options.onRetry = [this] { container_.invalidate(contractByIdProvider(contractId_)); };
            body_->addWidget(new ErrorState(std::move(options)));
            return;
        }
        if (!value.hasValue()) {
            body_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
            return;
        }
        contract_ = value.value();
        render();
    });
}

QString ContractDetailScreen::colorToHex(const QColor& color) {
    const auto channel = [](double value) {
        return QStringLiteral("%1").arg(int(std::lround(value * 255)), 2, 16, QLatin1Char('0'));
    };
    return QLatin1Char('#') + channel(color.redF()) + channel(color.greenF()) + channel(color.blueF());
}

QString ContractDetailScreen::contractDocument(const QString& bodyHtml, const QColor& text,
                                               const QColor& border) {
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"><style>"
               "body { font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, sans-serif; "
               "margin: 16px; "
               "color: %1; }\nimg { max-width: 100%; height: auto; }\n"
               "table { max-width: 100%; border-collapse: collapse; }\n"
               "td, th { padding: 8px; border: 1px solid %2; }\n</style></head><body>")
               .arg(colorToHex(text), colorToHex(border)) +
           bodyHtml + QStringLiteral("</body></html>");
}

void ContractDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (contract_ && rendered_ && (width() >= kWideLayout) != twoPane_) {
        clearLayoutLater(body_);
        render();
    }
}

void ContractDetailScreen::render() {
    rendered_ = true;
    twoPane_ = width() >= kWideLayout;
    if (twoPane_) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(buildContractPreview(), 3);
        auto* divider = new QFrame(row);
        divider->setFrameShape(QFrame::VLine);
        divider->setFixedWidth(1);
        line->addWidget(divider);
        line->addWidget(plainScrollArea(buildInfoPanel()), 2);
        body_->addWidget(row);
        return;
    }
    QWidget* info = buildInfoPanel();
    QWidget* preview = buildContractPreview();
    preview->setFixedHeight(500);
    info->layout()->addWidget(preview);
    body_->addWidget(plainScrollArea(info));
}

QWidget* ContractDetailScreen::buildInfoPanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(buildStatusCard());
    column->addWidget(buildActionsCard());
    if (contract_->signedAt) column->addWidget(buildSignatureCard());
    if (twoPane_) column->addStretch(1);
    return panel;
}

QWidget* ContractDetailScreen::buildStatusCard() {
    const Contract& contract = *contract_;
    const StatusLook look = statusLook(contract.status, this);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    auto* divider = new QFrame(rows);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppColors::css(hmColors(this)[u"line"])));
    column->addWidget(divider);
    const AppLocalizations& texts = uiTexts();
    const QString sentTo = clientField(contract, "email");
    if (!sentTo.isEmpty()) column->addWidget(detailRow(texts.sentTo(), sentTo, rows));
    const std::pair<QString, std::optional<DateTime>> times[] = {{texts.poSentAt(), contract.sentAt},
                                                                 {texts.viewedAt(), contract.viewedAt},
                                                                 {texts.signedAt(), contract.signedAt},
                                                                 {texts.expiresAt(), contract.expiresAt}};
    for (const auto& [label, value] : times)
        if (value) column->addWidget(detailRow(label, timeText(*value), rows));
    // The card's own heading carries the badge: a card without a title would drop it.
    const bool numbered = contract.number && !contract.number->isEmpty();
    SectionCardOptions options;
    options.title = numbered ? *contract.number : contract.title;
    if (numbered) options.subtitle = contract.title;
    options.trailing = new InfoChip(InfoChipOptions{look.label, 0, look.color, true});
    auto* card = new SectionCard(std::move(options), rows);
    // Named by a property: the card's own style sheet is keyed to its object name.
    card->setProperty("contractCard", QStringLiteral("status"));
    // Number and title come from the client's data: shown as typed, never as markup.
    for (QLabel* label : card->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setTextFormat(Qt::PlainText);
    return card;
}

QWidget* ContractDetailScreen::buildSignatureCard() {
    const Contract& contract = *contract_;
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    const AppLocalizations& texts = uiTexts();
    if (contract.signedByName) column->addWidget(detailRow(texts.signedBy(), *contract.signedByName, rows));
    if (contract.signedByEmail)
        column->addWidget(detailRow(QStringLiteral("Email"), *contract.signedByEmail, rows));
    if (contract.signedAt) column->addWidget(detailRow(texts.date(), timeText(*contract.signedAt), rows));
    SectionCardOptions options;
    options.title = texts.signatureInfo();
    options.icon = Glyph::verified;
    options.background = AppColors::withAlpha(QColor(0xFF4CAF50), 0.06);
    auto* card = new SectionCard(std::move(options), rows);
    card->setProperty("contractCard", QStringLiteral("signature"));
    return card;
}

QWidget* ContractDetailScreen::buildActionsCard() {
    const QString status = contract_->status;
    const HmColors& colors = hmColors(this);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const AppLocalizations& texts = uiTexts();
    if (status == QStringLiteral("draft")) {
        auto* send = new QPushButton(glyphIcon(Glyph::send, 18, Qt::white), texts.sendContract(), row);
        send->setObjectName(QStringLiteral("contract-send"));
        send->setProperty("hmVariant", QStringLiteral("filled"));
        send->setDefault(true);
        connect(send, &QPushButton::clicked, this, [this] { sendContract(false); });
        line->addWidget(send);
    } else if (status == QStringLiteral("sent") || status == QStringLiteral("viewed")) {
        auto* resend =
            new QPushButton(glyphIcon(Glyph::refresh, 18, colors[u"primary"]), texts.resendContract(), row);
        resend->setObjectName(QStringLiteral("contract-resend"));
        resend->setProperty("hmVariant", QStringLiteral("outlined"));
        connect(resend, &QPushButton::clicked, this, [this] { sendContract(true); });
        line->addWidget(resend);
    }
    auto* remove =
        new QPushButton(glyphIcon(Glyph::deleteOutline, 18, colors[u"danger"]), texts.delete_(), row);
    remove->setObjectName(QStringLiteral("contract-delete"));
    remove->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; border: 1px solid %1; border-radius: 6px; padding: 6px 12px; }")
            .arg(AppColors::css(colors[u"danger"])));
    connect(remove, &QPushButton::clicked, this, [this] { deleteContract(); });
    line->addWidget(remove);
    line->addStretch(1);
    SectionCardOptions options;
    options.title = texts.actions();
    return new SectionCard(std::move(options), row);
}

QWidget* ContractDetailScreen::buildContractPreview() {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("contractPreview"));
    frame->setStyleSheet(QStringLiteral("#contractPreview { border: 1px solid %1; border-radius: 8px; }")
                             .arg(AppColors::css(hmColors(this)[u"line"])));
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(1, 1, 1, 1);
    auto* outer = new QWidget;
    auto* margin = new QVBoxLayout(outer);
    margin->setContentsMargins(16, 16, 16, 16);
    margin->addWidget(frame);
    if (contract_->hasSignedPdf) {
        box->addWidget(new SignedPdfPreview(container_, contractId_, frame));
        return outer;
    }
    auto* view = new HtmlPreviewWidget(frame);
    view->setObjectName(QStringLiteral("contractBody"));
    const HmColors& colors = hmColors(this);
    view->setHtml(contractDocument(contract_->bodyHtml, colors[u"ink"], colors[u"line"]));
    box->addWidget(view);
    return outer;
}

}  // namespace hm
