#include "presentation/common/payments/payment_method_name_picker_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

// Material icon font code points of the method icons.
constexpr char16_t kPaymentIcon = 0xe8a1, kCreditCard = 0xe870, kBank = 0xe84f, kFactCheck = 0xf0c5,
                   kMoneyOff = 0xe25c, kBolt = 0xea0b, kWallet = 0xe850, kSquare = 0xe835, kLink = 0xe157,
                   kCheckCircle = 0xe86c;

QWidget* iconSquare(char16_t icon, const QColor& fill, const QColor& ink, QWidget* parent) {
    auto* square = new QLabel(parent);
    square->setFixedSize(40, 40);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(glyphPixmap(icon, 22, ink));
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(fill.name()));
    return square;
}

QColor faint(QColor colour, double alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

}  // namespace

PaymentMethodNamePickerSheet::PaymentMethodNamePickerSheet(std::optional<QString> value,
                                                           PaymentMethodsLoader loader, QWidget* parent)
    : QWidget(parent), value_(std::move(value)) {
    const AppLocalizations& texts = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* title = new QLabel(texts.paymentMethod(), this);
    title->setContentsMargins(16, 4, 16, 8);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    auto* search = new SearchField([this](const QString& text) { setQuery(text); },
                                   texts.searchPaymentMethod(), {}, this);
    search->setContentsMargins(16, 0, 16, 8);
    column->addWidget(search);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    listHost_ = new QWidget(scroll);
    list_ = new QVBoxLayout(listHost_);
    list_->setContentsMargins(0, 0, 0, 8);
    list_->setSpacing(0);
    scroll->setWidget(listHost_);
    column->addWidget(scroll, 1);
    rebuild();
    if (loader) {
        QPointer<PaymentMethodNamePickerSheet> self(this);
        loader([self](PaymentMethodsState state) {
            if (self) self->showMethods(state);
        });
    }
}

QList<PaymentMethod> PaymentMethodNamePickerSheet::filter(const QList<PaymentMethod>& methods,
                                                          const QString& query) {
    if (query.isEmpty()) return methods;
    const QString q = query.toLower();
    QList<PaymentMethod> kept;
    for (const PaymentMethod& method : methods)
        if (method.name.toLower().contains(q) || method.gatewayName.value_or(QString()).toLower().contains(q))
            kept << method;
    return kept;
}

char16_t PaymentMethodNamePickerSheet::iconFor(const PaymentMethod& method) {
    const QString key = method.icon.value_or(QString());
    if (key == QLatin1String("credit_card")) return kCreditCard;
    if (key == QLatin1String("account_balance")) return kBank;
    if (key == QLatin1String("payments")) return Glyph::payments;
    if (key == QLatin1String("receipt_long")) return Glyph::receipt;
    if (key == QLatin1String("fact_check")) return kFactCheck;
    return kPaymentIcon;
}

QWidget* PaymentMethodNamePickerSheet::gatewayBadge(const PaymentMethod& method, QWidget* parent) {
    if (!method.paymentGatewayId || !method.gatewayName) return nullptr;
    const QString name = *method.gatewayName;
    const QString lower = name.toLower();
    const HmColors& colors = hmColors(parent);
    char16_t icon = kLink;
    QColor ink = colors[u"ink"];
    QColor fill = colors[u"surface-2"];
    const struct {
        const char* key;
        char16_t icon;
        QRgb colour;
    } known[] = {{"quickbooks", Glyph::sync, 0xFF2CA01C},
                 {"stripe", kBolt, 0xFF635BFF},
                 {"paypal", kWallet, 0xFF003087},
                 {"square", kSquare, 0xFF006AFF}};
    for (const auto& row : known) {
        if (!lower.contains(QLatin1String(row.key))) continue;
        icon = row.icon;
        ink = QColor::fromRgba(row.colour);
        fill = faint(ink, 0.12);
        break;
    }
    auto* pill = new QWidget(parent);
    pill->setObjectName(QStringLiteral("gatewayPill"));
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(QStringLiteral("#gatewayPill { background: %1; border-radius: 12px; }")
                            .arg(fill.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(4);
    auto* glyph = new QLabel(pill);
    glyph->setPixmap(glyphPixmap(icon, 12, ink));
    row->addWidget(glyph);
    auto* text = new QLabel(name, pill);
    text->setTextFormat(Qt::PlainText);
    QFont font = text->font();
    font.setPointSize(11);
    font.setWeight(QFont::DemiBold);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
    row->addWidget(text);
    return pill;
}

void PaymentMethodNamePickerSheet::showMethods(const PaymentMethodsState& state) {
    state_ = state;
    rebuild();
}

void PaymentMethodNamePickerSheet::setQuery(const QString& query) {
    query_ = query;
    rebuild();
}

void PaymentMethodNamePickerSheet::rebuild() {
    clearLayoutLater(list_);
    rows_.clear();
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const QColor tint = faint(colors[u"signal-soft"], 0.3);

    auto addRow = [&](QWidget* leading, const QString& title, QWidget* subtitle, bool marked,
                      std::function<void()> onTap) {
        auto* row = new TappableRow(marked, listHost_);
        if (marked) row->setStyleSheet(QStringLiteral("background: %1;").arg(tint.name(QColor::HexArgb)));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 8, 16, 8);
        line->setSpacing(12);
        line->addWidget(leading);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        auto* name = new QLabel(title, row);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge, {}, marked ? 600 : 0);
        text->addWidget(name);
        if (subtitle) text->addWidget(subtitle, 0, Qt::AlignLeft);
        line->addLayout(text, 1);
        if (marked) {
            auto* check = new QLabel(row);
            check->setPixmap(glyphPixmap(kCheckCircle, 22, colors[u"primary"]));
            line->addWidget(check);
        }
        connect(row, &TappableRow::clicked, this, std::move(onTap));
        list_->addWidget(row);
    };

    const bool noneMarked = !value_.has_value();
    addRow(iconSquare(kMoneyOff, colors[u"surface-2"], colors[u"muted"], listHost_), texts.noPaymentMethod(),
           nullptr, noneMarked, [this] { emit cleared(); });
    if (noneMarked) rows_ << QStringLiteral("-");
    auto* divider = new QFrame(listHost_);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
    list_->addWidget(divider);

    auto centred = [&](QWidget* widget) {
        list_->addSpacing(24);
        list_->addWidget(widget, 0, Qt::AlignHCenter);
    };
    if (!state_ || (state_->isLoading() && !state_->hasValue())) {
        body_ = QStringLiteral("loading");
        centred(new AppLoader(40));
    } else if (state_->hasError() && !state_->hasValue()) {
        body_ = QStringLiteral("error");
        auto* message = new QLabel(friendlyErrorMessage(state_->error()), listHost_);
        message->setWordWrap(true);
        styleLabel(message, TextRole::bodyMedium, colors[u"danger"]);
        centred(message);
    } else {
        const QList<PaymentMethod> shown = filter(*state_->valueOrNull(), query_);
        if (shown.isEmpty()) {
            body_ = QStringLiteral("empty");
            auto* message = new QLabel(texts.noMethodsFound(), listHost_);
            styleLabel(message, TextRole::bodyMedium, colors[u"muted"]);
            centred(message);
        } else {
            body_ = QStringLiteral("list");
            for (const PaymentMethod& method : shown) {
                const bool marked = value_ && method.name == *value_;
                rows_ << (marked ? QStringLiteral("*") : QString()) + method.name;
                addRow(iconSquare(iconFor(method), marked ? colors[u"signal-soft"] : colors[u"surface-2"],
                                  marked ? colors[u"signal"] : colors[u"muted"], listHost_),
                       method.name, gatewayBadge(method, listHost_), marked,
                       [this, name = method.name] { emit selected(name); });
            }
        }
    }
    list_->addStretch();
}

}  // namespace hm
