#include "presentation/features/crm/utils/quote_pdf_frame.h"

#include <QUrl>
#include <QUrlQuery>

#include "core/utils/date_format_context.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "presentation/features/crm/utils/quote_pdf_context.h"
#include "presentation/features/settings/settings_catalogue.h"

namespace hm {
namespace {

bool frameHasText(const std::optional<QString>& value) {
    return value && !value->isEmpty();
}

pdf::TextStyle frameStyle(double size, bool bold = false, QColor color = Qt::black) {
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    style.color = color;
    return style;
}

}  // namespace

QString QuotePdfFrame::fullAddress() const {
    if (!context_.company) return {};
    const Company& company = *context_.company;
    QStringList lines;
    if (frameHasText(company.address)) lines << *company.address;
    if (frameHasText(company.addressLine2)) lines << *company.addressLine2;
    QStringList place;
    for (const auto* part : {&company.city, &company.state, &company.zipCode})
        if (frameHasText(*part)) place << **part;
    if (!place.isEmpty()) lines << place.join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}

std::optional<QString> QuotePdfFrame::productLink() const {
    if (!context_.company || !context_.company->madeWithBadge.value_or(false)) return std::nullopt;
    QUrl url(SettingsHubLinks::siteUrl() + QLatin1Char('/'));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("made_with"));
    query.addQueryItem(QStringLiteral("utm_medium"), context_.kind == PdfDocumentKind::invoice
                                                         ? QStringLiteral("invoice_pdf")
                                                         : QStringLiteral("proposal_pdf"));
    url.setQuery(query);
    return url.toString();
}

pdf::BlockPtr QuotePdfFrame::logoBlock() const {
    if (!context_.logo || !context_.settings.showLogo) return nullptr;
    return pdf::image(*context_.logo, context_.settings.logoWidth, context_.settings.logoHeight);
}

pdf::BlockPtr QuotePdfFrame::companyInfo(pdf::CrossAlign align) const {
    const QuotePdfSettings& settings = context_.settings;
    const AppLocalizations& texts = *context_.texts;
    const std::optional<Company>& company = context_.company;
    std::optional<QString> nameOverride;
    std::optional<QString> contactOverride;
    if (auto it = settings.elementStyles.find(QStringLiteral("company_name"));
        it != settings.elementStyles.end())
        nameOverride = it->second.textOverride;
    if (auto it = settings.elementStyles.find(QStringLiteral("company_info"));
        it != settings.elementStyles.end())
        contactOverride = it->second.textOverride;
    if (!contactOverride && settings.headerAddressText && !settings.headerAddressText->trimmed().isEmpty())
        contactOverride = settings.headerAddressText->trimmed();

    // Each line keeps its own width; the column lines them up on the side `align` names.
    auto line = [&](const QString& content, double size, bool bold = false, QColor color = Qt::black) {
        const pdf::TextStyle style = frameStyle(size, bold, color);
        return pdf::text(content, style);
    };

    std::vector<pdf::BlockPtr> lines;
    QString name = QStringLiteral("Company");
    if (nameOverride)
        name = *nameOverride;
    else if (company && frameHasText(company->tradeName))
        name = *company->tradeName;
    else if (company && !company->name.isEmpty())
        name = company->name;
    else if (frameHasText(context_.signedInCompanyName))
        name = *context_.signedInCompanyName;
    lines.push_back(line(name, 18, true));
    if (!nameOverride && company && frameHasText(company->tradeName) && *company->tradeName != company->name)
        lines.push_back(line(company->name, 10, false, context_.colors.text));
    lines.push_back(pdf::gap(4));

    if (contactOverride) {
        for (const QString& part : contactOverride->split(QLatin1Char('\n')))
            lines.push_back(line(part.trimmed(), 9));
    } else if (company) {
        if (frameHasText(company->phone)) lines.push_back(line(PhoneFormatter::format(*company->phone), 9));
        if (frameHasText(company->email)) lines.push_back(line(*company->email, 9));
        if (frameHasText(company->website))
            lines.push_back(line(*company->website, 9, false, context_.colors.accent));
    }

    const Quote& quote = context_.quote;
    const std::optional<Project>& project = quote.project;
    if (settings.showSalesperson) {
        const User* person = nullptr;
        if (quote.salesperson && !quote.salesperson->name.isEmpty())
            person = &*quote.salesperson;
        else if (project && project->salesperson)
            person = &*project->salesperson;
        if (person) {
            lines.push_back(pdf::gap(2));
            lines.push_back(line(texts.salesperson() + QStringLiteral(": ") + person->name, 9));
            if (!person->email.isEmpty()) lines.push_back(line(person->email, 9));
        }
    }
    if (settings.showAssignedUser) {
        const User* person = nullptr;
        if (quote.assignedUser && !quote.assignedUser->name.isEmpty())
            person = &*quote.assignedUser;
        else if (project && project->assignedUser)
            person = &*project->assignedUser;
        if (person) {
            const QString caption = frameHasText(settings.assignedUserLabel)
                                        ? *settings.assignedUserLabel
                                        : texts.responsibleProjectManager();
            lines.push_back(pdf::gap(2));
            lines.push_back(line(caption + QStringLiteral(": ") + person->name, 9));
        }
    }
    return pdf::column(std::move(lines), align);
}

pdf::BlockPtr QuotePdfFrame::infoBox(const std::optional<QString>& versionTag) const {
    const QuotePdfSettings& settings = context_.settings;
    const AppLocalizations& texts = *context_.texts;
    const Quote& quote = context_.quote;
    auto right = [](const QString& content, double size, bool bold = false, QColor color = Qt::black) {
        pdf::TextStyle style = frameStyle(size, bold, color);
        return pdf::text(content, style);
    };
    std::vector<pdf::BlockPtr> lines;
    QString title;
    if (context_.headerTitleOverride)
        title = *context_.headerTitleOverride;
    else if (context_.kind == PdfDocumentKind::invoice)
        title = texts.pdfInvoiceTitle();
    else
        title = frameHasText(settings.headerTitle) ? *settings.headerTitle : texts.pdfQuoteTitle();
    lines.push_back(
        right(title, static_cast<double>(settings.headerFontSize), true, context_.colors.primary));
    if (quote.project && frameHasText(quote.project->code)) {
        pdf::BoxStyle label;
        label.fill = context_.colors.primary;
        label.radius = 3;
        label.padding = pdf::Edges::symmetric(6, 2);
        label.margin = pdf::Edges{0, 2, 0, 2};
        lines.push_back(pdf::box(right(*quote.project->code, 11, true, Qt::white), label));
    }
    QStringList number;
    if (frameHasText(quote.number)) number << *quote.number;
    if (versionTag) number << *versionTag;
    if (!number.isEmpty())
        lines.push_back(right(QStringLiteral("# ") + number.join(QStringLiteral(" - ")), 12, true));
    const QString tag = context_.locale.tag();
    if (quote.createdAt)
        lines.push_back(right(
            date_text::withPattern(quote.createdAt->toQDateTime(), tag, QStringLiteral("MMM d, yyyy")), 10));
    if (context_.dueDate) {
        const QString due =
            date_text::withPattern(context_.dueDate->toQDateTime(), tag, QStringLiteral("MMM d, yyyy"));
        lines.push_back(right(texts.dueDate(due), 10, true, context_.colors.primary));
    }
    if (settings.showPurchaseOrder && quote.project && frameHasText(quote.project->purchaseOrder)) {
        lines.push_back(pdf::gap(2));
        lines.push_back(right(texts.poNumber() + QStringLiteral(": ") + *quote.project->purchaseOrder, 9));
    }
    pdf::BoxStyle style;
    style.fill = context_.colors.headerBackground;
    style.radius = 4;
    style.padding = pdf::Edges::all(8);
    return pdf::box(pdf::column(std::move(lines), pdf::CrossAlign::end), style);
}

pdf::BlockPtr QuotePdfFrame::header(const std::optional<QString>& versionTag) const {
    const QString position = context_.settings.logoPosition;
    const pdf::BlockPtr logo = logoBlock();
    pdf::BlockPtr content;
    if (position == QStringLiteral("center") && logo) {
        content = pdf::column(
            {logo, pdf::gap(12), pdf::row({pdf::flex(companyInfo()), pdf::natural(infoBox(versionTag))})},
            pdf::CrossAlign::center);
    } else if (position == QStringLiteral("right")) {
        std::vector<pdf::RowItem> packed{pdf::natural(companyInfo(pdf::CrossAlign::end))};
        if (logo) {
            packed.push_back(pdf::fixed(pdf::gap(0, 12), 12));
            packed.push_back(pdf::natural(logo));
        }
        content =
            pdf::row({pdf::natural(infoBox(versionTag)), pdf::fixed(pdf::gap(0, 20), 20),
                      pdf::flex(pdf::row(std::move(packed), pdf::CrossAlign::start, pdf::MainAlign::end))});
    } else {
        std::vector<pdf::RowItem> left;
        if (logo) {
            left.push_back(pdf::natural(logo));
            left.push_back(pdf::fixed(pdf::gap(0, 12), 12));
        }
        left.push_back(pdf::flex(companyInfo()));
        content = pdf::row({pdf::flex(pdf::row(std::move(left))), pdf::natural(infoBox(versionTag))});
    }
    pdf::BoxStyle style;
    style.fullWidth = true;
    style.padding = pdf::Edges{0, 0, 0, 10};
    style.bottomLine = context_.colors.border;
    style.margin = pdf::Edges{0, 0, 0, 20};
    return pdf::box(content, style);
}

pdf::BlockPtr QuotePdfFrame::footer(int page, int documentPages, int firstPage,
                                    std::optional<int> runPages) const {
    const QuotePdfSettings& settings = context_.settings;
    const AppLocalizations& texts = *context_.texts;
    pdf::BlockPtr link;
    if (const std::optional<QString> href = productLink()) {
        pdf::TextStyle style = frameStyle(6.5, false, QColor(0x75, 0x75, 0x75));
        style.href = *href;
        link = pdf::text(texts.madeWith() + QStringLiteral(" Hollowmere"), style);
    }
    if (!settings.showFooter) return link ? pdf::column({link}, pdf::CrossAlign::center, true) : pdf::gap(0);

    const double size = static_cast<double>(settings.footerFontSize);
    std::vector<pdf::BlockPtr> lines;
    const QString address = fullAddress();
    if (settings.showCompanyAddress && !address.isEmpty())
        lines.push_back(pdf::text(address, frameStyle(size, false, context_.colors.text)));
    if (settings.showCompanyContacts && context_.company) {
        QStringList contacts;
        for (const auto* part :
             {&context_.company->phone, &context_.company->email, &context_.company->website})
            if (frameHasText(*part)) contacts << **part;
        if (!contacts.isEmpty())
            lines.push_back(pdf::text(contacts.join(QStringLiteral(" | ")),
                                      frameStyle(size, false, context_.colors.text)));
    }
    if (link) {
        lines.push_back(pdf::gap(2));
        lines.push_back(link);
    }
    std::vector<pdf::RowItem> items{pdf::flex(pdf::column(std::move(lines)))};
    if (settings.showPageNumbers) {
        const int shown = page + 1 - firstPage;
        const int of = runPages.value_or(documentPages);
        items.push_back(
            pdf::natural(pdf::text(QString::number(shown) + QStringLiteral(" / ") + QString::number(of),
                                   frameStyle(size + 1, false, context_.colors.text))));
    }
    pdf::BoxStyle style;
    style.fullWidth = true;
    style.topLine = context_.colors.border;
    style.padding = pdf::Edges{0, 10, 0, 0};
    style.margin = pdf::Edges{0, 20, 0, 0};
    return pdf::box(pdf::row(std::move(items), pdf::CrossAlign::end), style);
}

}  // namespace hm
