#include "presentation/features/quotes/quote_list_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/context_menu_region.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/features/quotes/quote_status_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QLabel* quoteCardIconText(char16_t glyph, const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<span style=\"font-family:'%1'\">%2</span> %3")
                       .arg(iconFontFamily(), QString(QChar(glyph)), text.toHtmlEscaped()));
    styleLabel(label, TextRole::bodySmall, color);
    return label;
}

QWidget* quoteCardMark(char16_t glyph, const QString& text, quint32 fill, quint32 ink, QWidget* parent) {
    auto* mark = new QLabel(parent);
    mark->setTextFormat(Qt::RichText);
    mark->setText(QStringLiteral("<span style=\"font-family:'%1'\">%2</span> <b>%3</b>")
                      .arg(iconFontFamily(), QString(QChar(glyph)), text.toHtmlEscaped()));
    mark->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 8px;")
                            .arg(QColor::fromRgba(fill).name(), QColor::fromRgba(ink).name()));
    return mark;
}

}  // namespace

QuoteListCard::QuoteListCard(const Quote& quote, bool moneyShown, Actions actions, QWidget* parent)
    : QFrame(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("quoteCard_") + quote.id);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
                      .arg(objectName(), hmColors(this)[u"surface"].name(), hmColors(this)[u"line"].name()));
    const AppLocalizations& texts = uiTexts();
    const QColor muted = hmColors(this)[u"muted"];
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);

    auto* identity = new QHBoxLayout;
    auto* tile = new QLabel(this);
    tile->setFixedSize(36, 36);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(glyphPixmap(0xe8b0, 20, hmColors(this)[u"primary"]));  // receipt
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; border: none;")
                            .arg(QColor(hmColors(this)[u"primary"].red(), hmColors(this)[u"primary"].green(),
                                        hmColors(this)[u"primary"].blue(), 30)
                                     .name(QColor::HexArgb)));
    identity->addWidget(tile);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    const std::optional<QString> client = quote.clientName();
    if (client && !client->isEmpty()) {
        auto* clientLabel = new QLabel(*client, this);
        clientLabel->setTextFormat(Qt::PlainText);
        styleLabel(clientLabel, TextRole::titleMedium, {}, QFont::DemiBold);
        names->addWidget(clientLabel);
    }
    QString numberLine = quote.number ? QStringLiteral("#") + *quote.number : texts.quote();
    if (quote.name && !quote.name->isEmpty()) numberLine += QStringLiteral("  ·  ") + *quote.name;
    auto* number = new QLabel(numberLine, this);
    number->setTextFormat(Qt::PlainText);
    number->setObjectName(QStringLiteral("quoteCardNumber"));
    const bool hasClient = client && !client->isEmpty();
    styleLabel(number, TextRole::bodySmall, hasClient ? muted : QColor(), hasClient ? 0 : QFont::DemiBold);
    names->addWidget(number);
    identity->addLayout(names, 1);
    identity->addWidget(quoteStatusBadge(quote.status, this), 0, Qt::AlignTop);
    column->addLayout(identity);

    auto* moneyRow = new QHBoxLayout;
    auto* totalColumn = new QVBoxLayout;
    auto* totalCaption = new QLabel(QStringLiteral("Total"), this);
    styleLabel(totalCaption, TextRole::labelSmall, muted);
    auto* total =
        new QLabel(moneyShown ? quoteMoneyText(quote.currency, quote.total) : QStringLiteral("***"), this);
    total->setObjectName(QStringLiteral("quoteCardTotal"));
    styleLabel(total, TextRole::titleLarge, moneyShown ? hmColors(this)[u"primary"] : muted, QFont::Bold);
    totalColumn->addWidget(totalCaption);
    totalColumn->addWidget(total);
    moneyRow->addLayout(totalColumn, 1);
    if (quote.validUntil) {
        auto* validColumn = new QVBoxLayout;
        auto* caption = new QLabel(texts.validUntil(), this);
        styleLabel(caption, TextRole::labelSmall, muted);
        const QLocale locale(texts.locale().tag());
        auto* date = new QLabel(
            locale.toString(quote.validUntil->toQDateTime().toLocalTime().date(), QLocale::ShortFormat),
            this);
        validColumn->addWidget(caption, 0, Qt::AlignRight);
        validColumn->addWidget(date, 0, Qt::AlignRight);
        moneyRow->addLayout(validColumn);
    }
    column->addLayout(moneyRow);

    auto* facts = new QHBoxLayout;
    facts->setSpacing(12);
    if (quote.project && quote.project->code && !quote.project->code->isEmpty()) {
        facts->addWidget(new ProjectCodeBadge(*quote.project->code, false, this));
    }
    if (!quote.lineItems.empty()) {
        facts->addWidget(
            quoteCardIconText(0xe896, texts.itemsCount(int(quote.lineItems.size())), muted, this));
    }
    if (quote.createdAt) {
        const QLocale locale(texts.locale().tag());
        facts->addWidget(quoteCardIconText(
            0xe8b5, locale.toString(quote.createdAt->toQDateTime().toLocalTime(), QLocale::ShortFormat),
            muted, this));
    }
    facts->addStretch(1);
    if (quote.viewedAt) {
        QWidget* viewed =
            quoteCardMark(0xe8f4, quote.viewCount > 1 ? QString::number(quote.viewCount) : QString(),
                          0xFFE8F5E9, 0xFF388E3C, this);
        viewed->setObjectName(QStringLiteral("quoteCardViewed"));
        viewed->setToolTip(texts.quoteViewed() + QStringLiteral(" · ") +
                           texts.quoteViewCount(int(quote.viewCount)));
        facts->addWidget(viewed);
    }
    if (!quote.orders.empty()) {
        QWidget* orders =
            quoteCardMark(0xe8cc, texts.ordersCount(int(quote.orders.size())), 0xFFE3F2FD, 0xFF1976D2, this);
        orders->setObjectName(QStringLiteral("quoteCardOrders"));
        facts->addWidget(orders);
    }
    column->addLayout(facts);
    new ContextMenuRegion(this, [this](const QPoint& position) {
        if (actions_.menu) actions_.menu(position);
    });
}

void QuoteListCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && actions_.open) {
        actions_.open();
    }
}

}  // namespace hm
