#include <algorithm>
#include <cmath>

#include "core/utils/date_format_context.h"
#include "data/json/json.h"
#include "data/models/project/project_extensions.h"
#include "l10n/app_localizations.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/common/pdf/pdf_color.h"
#include "presentation/features/crm/utils/quote_pdf_body.h"
#include "presentation/features/crm/utils/quote_pdf_context.h"

namespace hm {
namespace {

const QColor kPaidGreen(0x2E, 0x7D, 0x32);
const QColor kPaidLabelFill(0xE8, 0xF5, 0xE9);
const QColor kBalanceOrange(0xE6, 0x51, 0x00);

pdf::TextStyle bodySectionStyle(double size, bool bold = false, QColor color = Qt::black) {
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    style.color = color;
    return style;
}

pdf::BoxStyle wholeWidthBox(double above, double below = 0) {
    pdf::BoxStyle style;
    style.fullWidth = true;
    style.margin = pdf::Edges{0, above, 0, below};
    return style;
}

pdf::BlockPtr totalsAmountRow(const QString& label, const QString& amount, pdf::TextStyle style) {
    return pdf::row({pdf::flex(pdf::text(label, style)), pdf::natural(pdf::text(amount, style))});
}

std::optional<QString> accountText(const Json& account, const char* key) {
    const auto it = account.find(key);
    if (it == account.end() || !it->is_string()) return std::nullopt;
    const QString value = QString::fromStdString(it->get<std::string>());
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

QString pdfDateText(const DateTime& value, const LocaleId& locale) {
    return date_text::withPattern(value.toQDateTime(), locale.tag(), QStringLiteral("MMM d, yyyy"));
}

// Emoji would print as empty boxes in the document's typeface.
QString withoutEmoji(const QString& message) {
    static constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x1F600, 0x1F64F}, {0x1F300, 0x1F5FF}, {0x1F680, 0x1F6FF}, {0x1F700, 0x1F77F},
        {0x1F780, 0x1F7FF}, {0x1F800, 0x1F8FF}, {0x1F900, 0x1F9FF}, {0x1FA00, 0x1FA6F},
        {0x1FA70, 0x1FAFF}, {0x2600, 0x26FF},   {0x2700, 0x27BF}};
    QString kept;
    for (char32_t c : message.toUcs4()) {
        const bool emoji = std::any_of(std::begin(ranges), std::end(ranges), [c](const auto& range) {
            return c >= range.first && c <= range.second;
        });
        if (!emoji) kept += QString::fromUcs4(&c, 1);
    }
    return kept.trimmed();
}

}  // namespace

pdf::BlockPtr QuotePdfBody::customHeaderText() const {
    const QuotePdfSettings& settings = context_.settings;
    if (!settings.headerCustomText || settings.headerCustomText->isEmpty()) return nullptr;
    pdf::TextStyle style = bodySectionStyle(
        static_cast<double>(settings.headerCustomTextFontSize.value_or(settings.bodyFontSize)), false,
        context_.colors.text);
    style.align = settings.headerCustomTextJustify ? pdf::TextAlign::justify : pdf::TextAlign::left;
    style.fill = true;
    pdf::BoxStyle frame = wholeWidthBox(0, 8);
    frame.border = context_.colors.border;
    frame.radius = 2;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::text(*settings.headerCustomText, style), frame);
}

pdf::BlockPtr QuotePdfBody::billToAndJob(const Quote& quote) const {
    const AppLocalizations& texts = *context_.texts;
    const QuotePdfSettings& settings = context_.settings;
    const std::optional<Client> client = context_.billToClient ? context_.billToClient : quote.quotedClient();
    const bool hasAccount = quote.billToAccount && quote.billToAccount->isObject();
    const bool fromAccount = hasAccount && (quote.billToType == QStringLiteral("account") || !client);
    const bool showBillTo = (fromAccount || client) && settings.showClientInfo;
    const bool showJob = quote.project && settings.showProjectInfo;
    if (!showBillTo && !showJob) return nullptr;

    std::vector<pdf::RowItem> columns;
    if (showBillTo) {
        std::vector<pdf::BlockPtr> lines{
            pdf::text(texts.pdfBillTo(), bodySectionStyle(8, true, context_.colors.accent)), pdf::gap(2)};
        QString name;
        std::optional<QString> address;
        std::optional<QString> email;
        std::optional<QString> phone;
        if (fromAccount) {
            const Json& account = quote.billToAccount->get();
            name = accountText(account, "name").value_or(QString());
            QStringList parts;
            if (auto street = accountText(account, "address")) parts << *street;
            QStringList place;
            if (auto city = accountText(account, "city")) place << *city;
            if (auto state = accountText(account, "state")) place << *state;
            if (!place.isEmpty()) parts << place.join(QStringLiteral(", "));
            if (auto zip = accountText(account, "zip_code")) parts << *zip;
            if (!parts.isEmpty()) address = parts.join(QLatin1Char('\n'));
            email = accountText(account, "email");
            phone = accountText(account, "phone");
        } else {
            name = client->name;
            address = quote_pdf::clientBillToAddress(*client);
            email = client->email;
            phone = client->phone;
        }
        lines.push_back(pdf::text(name, bodySectionStyle(9, true)));
        for (const std::optional<QString>* part : {&address, &email, &phone})
            if (*part && !(*part)->isEmpty()) lines.push_back(pdf::text(**part, bodySectionStyle(8)));
        columns.push_back(pdf::flex(pdf::column(std::move(lines))));
    }
    if (showJob) {
        const Project& project = *quote.project;
        std::vector<pdf::BlockPtr> lines{
            pdf::text(texts.requisitionProject(), bodySectionStyle(8, true, context_.colors.accent)),
            pdf::gap(2), pdf::text(project.title.value_or(QString()), bodySectionStyle(9, true))};
        const std::optional<QString> site = fullAddress(project);
        if (settings.showProjectAddress && site && !site->isEmpty()) {
            lines.push_back(pdf::gap(2));
            lines.push_back(
                pdf::text(texts.jobSiteAddress(), bodySectionStyle(7, true, context_.colors.accent)));
            lines.push_back(pdf::text(*site, bodySectionStyle(8)));
        }
        if (settings.showProjectDescription && !settings.projectDescriptionInNotesBox)
            if (const std::optional<QString> description = clientFacingDescription(project))
                lines.push_back(pdf::text(*description, bodySectionStyle(8)));
        columns.push_back(pdf::flex(pdf::column(std::move(lines))));
    }
    pdf::BoxStyle frame = wholeWidthBox(0, 8);
    frame.fill = context_.colors.headerBackground;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::row(std::move(columns)), frame);
}

void QuotePdfBody::addHolidayBanners(std::vector<pdf::BlockPtr>& blocks) const {
    for (const Holiday& holiday : context_.holidays) {
        const QString message = withoutEmoji(holiday.customMessage.value_or(QString()));
        if (message.isEmpty()) continue;
        const QColor fill = holiday.messageColor
                                ? hexToPdfColor(*holiday.messageColor, context_.colors.accent)
                                : context_.colors.accent;
        const QColor ink = holiday.messageTextColor ? hexToPdfColor(*holiday.messageTextColor, Qt::white)
                                                    : QColor(Qt::white);
        pdf::TextStyle style = bodySectionStyle(11, true, ink);
        style.align = pdf::TextAlign::center;
        pdf::BoxStyle frame = wholeWidthBox(8, 8);
        frame.fill = fill;
        frame.radius = 4;
        frame.padding = pdf::Edges::symmetric(12, 10);
        blocks.push_back(pdf::box(pdf::text(message, style), frame));
    }
}

pdf::BlockPtr QuotePdfBody::titleBar() const {
    const AppLocalizations& texts = *context_.texts;
    QString title = texts.pdfQuoteTitle();
    if (context_.kind == PdfDocumentKind::invoice)
        title = texts.pdfInvoiceTitle();
    else if (context_.settings.headerTitle && !context_.settings.headerTitle->isEmpty())
        title = *context_.settings.headerTitle;
    pdf::TextStyle style = bodySectionStyle(11, true, context_.colors.primary);
    style.align = pdf::TextAlign::center;
    pdf::BoxStyle frame = wholeWidthBox(0);
    frame.fill = context_.colors.tableHeader;
    frame.padding = pdf::Edges{0, 4, 0, 4};
    return pdf::box(pdf::text(title, style), frame);
}

pdf::BlockPtr QuotePdfBody::totals(const Quote& quote) const {
    const AppLocalizations& texts = *context_.texts;
    const CurrencyFormatContext& money = context_.money;
    double paid = 0;
    for (const PaymentSummary& payment : quote.payments) paid += payment.amount - payment.refundedAmount;
    if (paid <= 0) {
        paid = 0;
        if (quote.depositPaid)
            paid = quote.depositAmount ? *quote.depositAmount
                                       : quote.subtotal * quote.depositPercentage.value_or(100) / 100;
    }
    const double balance = std::max(0.0, quote.total - paid);
    const double orderDiscount = quote.discountAmount - quote_pdf::lineDiscountsTotal(quote);

    const pdf::TextStyle plain = bodySectionStyle(9);
    std::vector<pdf::BlockPtr> rows;
    if (orderDiscount > 0.005) {
        rows.push_back(
            totalsAmountRow(texts.pdfSubtotal(), money.format(quote.subtotal + orderDiscount), plain));
        rows.push_back(pdf::gap(2));
        rows.push_back(
            totalsAmountRow(texts.discount(), QLatin1Char('-') + money.format(orderDiscount), plain));
        rows.push_back(pdf::gap(2));
    }
    rows.push_back(
        totalsAmountRow(orderDiscount > 0.005 ? texts.pdfSubtotalAfterDiscount() : texts.pdfSubtotal(),
                        money.format(quote.subtotal), plain));
    if (quote.tax > 0) {
        rows.push_back(pdf::gap(2));
        rows.push_back(totalsAmountRow(texts.pdfTax(), money.format(quote.tax), plain));
    }
    rows.push_back(pdf::rule(6, 1, context_.colors.border));
    rows.push_back(totalsAmountRow(texts.pdfTotal() + QLatin1Char(':'), money.format(quote.total),
                                   bodySectionStyle(11, true)));
    if (paid > 0) {
        rows.push_back(pdf::gap(4));
        rows.push_back(totalsAmountRow(texts.paymentStatusPaid() + QLatin1Char(':'), money.format(paid),
                                       bodySectionStyle(9, false, kPaidGreen)));
        rows.push_back(pdf::gap(2));
        rows.push_back(pdf::rule(4, 1, context_.colors.border));
        rows.push_back(pdf::gap(2));
        if (balance <= 0.005) {
            pdf::TextStyle style = bodySectionStyle(11, true, kPaidGreen);
            style.align = pdf::TextAlign::center;
            rows.push_back(pdf::text(texts.paidInFull(), style));
        } else {
            rows.push_back(totalsAmountRow(texts.balanceDue() + QLatin1Char(':'), money.format(balance),
                                           bodySectionStyle(11, true, kBalanceOrange)));
        }
    }
    pdf::BoxStyle frame;
    frame.width = 200;
    frame.align = pdf::MainAlign::end;
    frame.border = context_.colors.border;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column(std::move(rows), pdf::CrossAlign::stretch), frame);
}

pdf::BlockPtr QuotePdfBody::paymentHistory(const Quote& quote) const {
    std::vector<pdf::BlockPtr> rows{pdf::text(context_.texts->paymentHistory(), bodySectionStyle(9, true)),
                                    pdf::gap(4)};
    for (const PaymentSummary& payment : quote.payments) {
        pdf::BoxStyle spacing = wholeWidthBox(0, 2);
        rows.push_back(
            pdf::box(totalsAmountRow(quote_pdf::paymentReceiptLine(payment, context_.locale, *context_.texts),
                                     context_.money.format(payment.amount - payment.refundedAmount),
                                     bodySectionStyle(8)),
                     spacing));
    }
    pdf::BoxStyle frame = wholeWidthBox(8);
    frame.border = context_.colors.border;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column(std::move(rows), pdf::CrossAlign::stretch), frame);
}

pdf::BlockPtr QuotePdfBody::alternativeOptions(const Quote& quote) const {
    std::vector<pdf::BlockPtr> content;
    for (const auto& [key, options] : context_.optionsByArea) {
        if (optionsPrintedUnderArea_.contains(key) || options.empty()) continue;
        if (!key.isEmpty()) {
            content.push_back(pdf::gap(4));
            content.push_back(pdf::text(key, bodySectionStyle(9, true)));
            content.push_back(pdf::gap(2));
        }
        for (pdf::BlockPtr& row : materialOptionRows(options, quote, !key.isEmpty()))
            content.push_back(std::move(row));
    }
    if (content.empty()) return nullptr;
    std::vector<pdf::BlockPtr> lines{pdf::text(QStringLiteral("Alternative Material Options"),
                                               bodySectionStyle(10, true, context_.colors.primary)),
                                     pdf::gap(2),
                                     pdf::text(context_.texts->materialOptionsScopeHint(),
                                               bodySectionStyle(7, false, context_.colors.border)),
                                     pdf::gap(4),
                                     pdf::rule(4, 1, context_.colors.border),
                                     pdf::gap(4)};
    for (pdf::BlockPtr& block : content) lines.push_back(std::move(block));
    pdf::BoxStyle frame = wholeWidthBox(10);
    frame.border = context_.colors.border;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column(std::move(lines), pdf::CrossAlign::stretch), frame);
}

pdf::BlockPtr QuotePdfBody::paymentTerms(const Quote& quote) const {
    const AppLocalizations& texts = *context_.texts;
    const CurrencyFormatContext& money = context_.money;
    const QString terms = *quote.paymentTerms;
    std::vector<pdf::BlockPtr> lines{
        pdf::text(texts.paymentTerms(), bodySectionStyle(9, true, context_.colors.primary)), pdf::gap(2),
        pdf::text(terms == QStringLiteral("cash")           ? texts.cash()
                  : terms == QStringLiteral("installments") ? texts.installments()
                                                            : terms,
                  bodySectionStyle(8))};
    if (quote.depositRequired) {
        QString deposit;
        if (quote.depositPercentage && *quote.depositPercentage > 0)
            deposit = texts.depositAmount() + QStringLiteral(": ") +
                      QString::number(*quote.depositPercentage, 'f', 0) + QStringLiteral("% (") +
                      money.format(quote.depositAmount.value_or(0)) + QLatin1Char(')');
        else if (quote.depositAmount)
            deposit = texts.depositAmount() + QStringLiteral(": ") + money.format(*quote.depositAmount);
        lines.push_back(pdf::gap(2));
        lines.push_back(pdf::text(deposit, bodySectionStyle(8)));
        if (quote.depositPaid) {
            pdf::BoxStyle label;
            label.fill = kPaidLabelFill;
            label.radius = 2;
            label.padding = pdf::Edges::symmetric(4, 1);
            lines.push_back(pdf::gap(2));
            lines.push_back(
                pdf::box(pdf::text(texts.depositPaid(), bodySectionStyle(8, true, kPaidGreen)), label));
        }
    }
    const PaymentSchedule schedule = quote.paymentScheduleRows();
    if (!schedule.rows.empty()) {
        const CurrencyFormatContext quoteMoney(quote.currency, context_.locale);
        lines.push_back(pdf::gap(4));
        lines.push_back(pdf::text(texts.paymentSchedule(), bodySectionStyle(8)));
        for (const PaymentScheduleRow& entry : schedule.rows) {
            const QString name = entry.deposit ? texts.scheduleDeposit()
                                               : texts.schedulePayment(static_cast<int>(entry.number));
            const QString when = entry.deposit   ? texts.scheduleOnAcceptance()
                                 : entry.dueDate ? pdfDateText(*entry.dueDate, context_.locale)
                                                 : texts.scheduleDateLater();
            lines.push_back(pdf::row(
                {pdf::fixed(pdf::text(name, bodySectionStyle(8)), 70),
                 pdf::flex(pdf::text(when, bodySectionStyle(8))),
                 pdf::natural(pdf::text(context_.money.format(entry.amount), bodySectionStyle(8)))}));
        }
    }
    if (quote.paymentTermsDescription && !quote.paymentTermsDescription->isEmpty()) {
        lines.push_back(pdf::gap(2));
        lines.push_back(pdf::text(*quote.paymentTermsDescription, bodySectionStyle(8)));
    }
    pdf::BoxStyle frame = wholeWidthBox(8);
    frame.fill = context_.colors.headerBackground;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column(std::move(lines), pdf::CrossAlign::stretch), frame);
}

pdf::BlockPtr QuotePdfBody::notes(const Quote& quote) const {
    const QuotePdfSettings& settings = context_.settings;
    QStringList parts;
    if (quote.project && settings.showProjectDescription && settings.projectDescriptionInNotesBox)
        if (const std::optional<QString> description = clientFacingDescription(*quote.project);
            description && !description->isEmpty())
            parts << *description;
    if (quote.notes && !quote.notes->isEmpty() && settings.showNotes) parts << *quote.notes;
    const QString joined = parts.join(QStringLiteral("\n\n"));
    if (joined.isEmpty()) return nullptr;
    pdf::BoxStyle frame = wholeWidthBox(8);
    frame.border = context_.colors.border;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column({pdf::text(context_.texts->pdfNotes(), bodySectionStyle(9, true)),
                                 pdf::gap(2), pdf::text(joined, bodySectionStyle(8))},
                                pdf::CrossAlign::stretch),
                    frame);
}

pdf::BlockPtr QuotePdfBody::validUntil(const Quote& quote) const {
    if (!quote.validUntil || !context_.settings.showValidUntil) return nullptr;
    pdf::BoxStyle label;
    label.fill = QColor(0xFF, 0xF8, 0xE1);
    label.radius = 4;
    label.padding = pdf::Edges::symmetric(8, 4);
    label.margin = pdf::Edges{0, 8, 0, 0};
    return pdf::box(pdf::text(context_.texts->sortByValidUntil() + QStringLiteral(": ") +
                                  pdfDateText(*quote.validUntil, context_.locale),
                              bodySectionStyle(9, true, QColor(0xFF, 0x6F, 0x00))),
                    label);
}

pdf::BlockPtr QuotePdfBody::terms() const {
    const std::optional<QString>& source =
        context_.kind == PdfDocumentKind::invoice ? context_.termsTextOverride : context_.settings.termsText;
    if (!source || source->isEmpty()) return nullptr;
    pdf::BoxStyle frame = wholeWidthBox(8);
    frame.border = context_.colors.border;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    const double size = static_cast<double>(context_.settings.bodyFontSize) - 1;
    return pdf::box(
        pdf::column(
            {pdf::text(context_.texts->termsConditions(), bodySectionStyle(9, true, context_.colors.primary)),
             pdf::gap(2), pdf::text(*source, bodySectionStyle(size, false, context_.colors.text))},
            pdf::CrossAlign::stretch),
        frame);
}

pdf::BlockPtr QuotePdfBody::signatureLines() const {
    auto cell = [this](const QString& caption) {
        pdf::BoxStyle style;
        style.fullWidth = true;
        style.topLine = context_.colors.text;
        style.lineWidth = 0.8;
        style.padding = pdf::Edges{0, 16, 0, 0};
        return pdf::box(pdf::text(caption.toUpper(), bodySectionStyle(8, true, context_.colors.text)), style);
    };
    return pdf::box(pdf::row({pdf::flex(cell(context_.texts->signature()), 3),
                              pdf::fixed(pdf::gap(0, 24), 24), pdf::flex(cell(context_.texts->date()), 1)},
                             pdf::CrossAlign::end),
                    wholeWidthBox(24));
}

pdf::BlockPtr QuotePdfBody::portalCode() const {
    if (!context_.portalUrl) return nullptr;
    pdf::BoxStyle frame = wholeWidthBox(12);
    frame.border = context_.colors.border;
    frame.radius = 4;
    frame.padding = pdf::Edges::all(8);
    return pdf::box(
        pdf::row({pdf::fixed(pdf::qrCode(*context_.portalUrl, 64), 64), pdf::fixed(pdf::gap(0, 12), 12),
                  pdf::flex(pdf::column({pdf::text(context_.texts->pdfQrCodeTitle(),
                                                   bodySectionStyle(9, true, context_.colors.primary)),
                                         pdf::gap(2),
                                         pdf::text(context_.texts->pdfQrCodeDescription(),
                                                   bodySectionStyle(8, false, context_.colors.text))}))}),
        frame);
}

pdf::BlockPtr QuotePdfBody::closingText() const {
    if (!context_.settings.showFooter) return nullptr;
    const QString footer = context_.settings.footerText.value_or(QString()).trimmed();
    if (footer.isEmpty()) return nullptr;
    pdf::TextStyle style =
        bodySectionStyle(static_cast<double>(context_.settings.footerFontSize), false, context_.colors.text);
    style.italic = true;
    style.fill = true;
    pdf::BoxStyle frame = wholeWidthBox(12);
    frame.topLine = context_.colors.border;
    frame.lineWidth = 0.5;
    frame.padding = pdf::Edges{0, 8, 0, 0};
    return pdf::box(pdf::text(footer, style), frame);
}

}  // namespace hm
