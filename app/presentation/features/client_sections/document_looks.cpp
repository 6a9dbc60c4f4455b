#include "presentation/features/client_sections/document_looks.h"

namespace hm::document_look {

namespace {

constexpr QRgb kGrey = 0xFF9E9E9E;
constexpr QRgb kBlue = 0xFF2196F3;
constexpr QRgb kDarkBlue = 0xFF1976D2;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kRed = 0xFFF44336;

}  // namespace

QColor invoiceColor(InvoiceStatus status) {
    return QColor::fromRgba(invoiceStatusColor(status));
}

QColor quoteColor(QuoteStatus status) {
    return QColor::fromRgba(quoteStatusColorOf(enumNameText(status)));
}

QColor orderColor(OrderPaymentStatus status) {
    return QColor::fromRgba(orderPaymentStatusColor(status));
}

QColor paymentColor(PaymentStatus status, const QColor& primary) {
    switch (status) {
        case PaymentStatus::completed:
            return QColor::fromRgba(kGreen);
        case PaymentStatus::pending:
            return QColor::fromRgba(kOrange);
        case PaymentStatus::failed:
            return QColor::fromRgba(kRed);
        case PaymentStatus::refunded:
            return QColor::fromRgba(kGrey);
        case PaymentStatus::partiallyRefunded:
            break;
    }
    return primary;
}

QColor contractColor(const QString& status) {
    if (status == u"sent") return QColor::fromRgba(kBlue);
    if (status == u"viewed") return QColor::fromRgba(kDarkBlue);
    if (status == u"signed") return QColor::fromRgba(kGreen);
    if (status == u"expired") return QColor::fromRgba(kOrange);
    return QColor::fromRgba(kGrey);
}

QString contractTitleLabel(const QString& status) {
    for (const char* known : {"draft", "sent", "viewed", "signed"}) {
        if (status == QLatin1String(known)) return status.left(1).toUpper() + status.mid(1);
    }
    return status;
}

QString contractCapitalLabel(const QString& status) {
    return status.toUpper();
}

QString numberOrShortId(const std::optional<QString>& number, const QString& id) {
    if (number && !number->isEmpty()) return *number;
    return QStringLiteral("#") + id.left(8);
}

}  // namespace hm::document_look
