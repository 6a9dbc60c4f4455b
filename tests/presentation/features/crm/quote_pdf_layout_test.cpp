#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/models/crm/client.h"
#include "l10n/app_localizations.h"
#include "presentation/features/crm/utils/quote_pdf_layout.h"

namespace hm {
namespace {

using namespace quote_pdf;

QuoteLineItem layoutLine(const QString& name, const QString& type, double total,
                         std::optional<QString> area = {}) {
    QuoteLineItem line;
    line.name = name;
    line.type = type;
    line.total = total;
    line.qty = 1;
    line.unitPrice = total;
    line.areaName = std::move(area);
    return line;
}

QuoteMaterialOption layoutOption(const QString& name, QStringList areas, double total) {
    QuoteMaterialOption option;
    option.name = name;
    option.areaNames = std::move(areas);
    option.subtotal = total;
    option.total = total;
    QuoteMaterialOptionLine line;
    line.label = QStringLiteral("Material");
    line.total = total;
    option.lines = {line};
    return option;
}

QStringList areaKeys(const QuoteLayout& layout) {
    QStringList keys;
    for (const auto& entry : layout.areas) keys << entry.first;
    return keys;
}

TEST(QuotePdfLayout, GroupsLinesByAreaAndLabelsThem) {
    Quote quote;
    quote.projectId = QStringLiteral("7");
    quote.lineItems = {
        layoutLine(QStringLiteral("Kitchen - Granite countertop"), QStringLiteral("material"), 900,
                   QStringLiteral("Kitchen")),
        layoutLine(QStringLiteral("Sink cutout"), QStringLiteral("cutout"), 150, QStringLiteral("kitchen ")),
        layoutLine(QStringLiteral("Island - Quartz"), QStringLiteral("material"), 700),
        layoutLine(QStringLiteral("Bath"), QStringLiteral("material"), 300, QStringLiteral("Bath")),
        layoutLine(QStringLiteral("Delivery"), QStringLiteral("other"), 80)};
    const QuoteLayout layout = layoutQuote(quote, false);
    EXPECT_EQ(areaKeys(layout), (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Island"),
                                             QStringLiteral("Bath"), QString()}));
    EXPECT_EQ(layout.areas.at(QStringLiteral("Kitchen")).size(), 2u);
    EXPECT_EQ(layout.labelOf(quote.lineItems[0]), QStringLiteral("Granite countertop"));
    EXPECT_EQ(layout.labelOf(quote.lineItems[2]), QStringLiteral("Quartz"));
    // A name no longer than its area keeps the whole name.
    EXPECT_EQ(layout.labelOf(quote.lineItems[3]), QStringLiteral("Bath"));
    EXPECT_TRUE(layout.versions.empty());

    // Without a job the area-and-item form of a name is not read.
    quote.projectId.clear();
    const QuoteLayout noJob = layoutQuote(quote, false);
    EXPECT_EQ(noJob.labelOf(quote.lineItems[2]), QStringLiteral("Island - Quartz"));
    EXPECT_EQ(noJob.areas.at(QString()).size(), 2u);
}

TEST(QuotePdfLayout, BuildsMaterialVersionsOnlyFromQualifyingOptions) {
    Quote quote;
    quote.projectId = QStringLiteral("7");
    quote.subtotal = 2000;
    quote.total = 2000;
    quote.lineItems = {
        layoutLine(QStringLiteral("Granite"), QStringLiteral("material"), 1000, QStringLiteral("Kitchen")),
        layoutLine(QStringLiteral("Marble"), QStringLiteral("material"), 800, QStringLiteral("Bath")),
        layoutLine(QStringLiteral("Edge"), QStringLiteral("edge_finish"), 200, QStringLiteral("Bath"))};
    quote.materialOptions = {
        layoutOption(QStringLiteral("2nd Option (Calacatta)"), {QStringLiteral("Kitchen")}, 2400),
        layoutOption(QStringLiteral("Quartzite"), {QStringLiteral("Kitchen"), QStringLiteral("bath")}, 2600),
        layoutOption(QStringLiteral("Nowhere"), {QStringLiteral("Garage")}, 999)};
    EXPECT_TRUE(layoutQuote(quote, false).versions.empty());

    const QuoteLayout layout = layoutQuote(quote, true);
    ASSERT_EQ(layout.versions.size(), 3u);
    EXPECT_EQ(layout.versions[0].label, QStringLiteral("Granite / Marble"));
    EXPECT_FALSE(layout.versions[0].option);
    EXPECT_EQ(layout.versions[1].label, QStringLiteral("Kitchen: Calacatta"));
    EXPECT_EQ(layout.versions[2].label, QStringLiteral("Quartzite"));
    EXPECT_DOUBLE_EQ(layout.versions[2].total, 2600);
    // The covered kitchen prints the option's lines with its short name as the stone.
    const VersionSection& kitchen = layout.versions[1].sections[0];
    EXPECT_EQ(kitchen.stone, QStringLiteral("Calacatta"));
    EXPECT_DOUBLE_EQ(kitchen.lines.at(0).total, 2400);
    const VersionSection& bath = layout.versions[1].sections[1];
    EXPECT_EQ(bath.stone, QStringLiteral("Marble"));
    ASSERT_EQ(bath.lines.size(), 2u);
    EXPECT_EQ(bath.lines[1].label, QStringLiteral("Edge finish"));
}

TEST(QuotePdfLayout, FoldsLinesIntoRankedGroups) {
    QuoteLineItem edgeA = layoutLine(QStringLiteral("Eased"), QStringLiteral("edge_finish"), 120);
    edgeA.qty = 10;
    QuoteLineItem edgeB = layoutLine(QStringLiteral("Ogee"), QStringLiteral("edge_finish"), 80);
    edgeB.qty = 4;
    QuoteLineItem cutout = layoutLine(QStringLiteral("Sink"), QStringLiteral("cutout"), 150);
    cutout.qty = 1;
    cutout.unit = QStringLiteral("each");
    QuoteLineItem tiny = layoutLine(QStringLiteral("Rounding"), QStringLiteral("waste"), 0.005);
    QuoteLineItem credit = layoutLine(QStringLiteral("Credit"), QStringLiteral("other"), 0);
    credit.qty = 1;
    credit.unitPrice = -5;
    QuoteLineItem hidden = layoutLine(QStringLiteral("Hidden"), QStringLiteral("material"), 500);
    hidden.hiddenOnQuote = true;
    QuoteLineItem material = layoutLine(QStringLiteral("Granite"), QStringLiteral("material"), 1000);
    material.qty = 40;
    material.unitPrice = 25;

    const auto lines = versionLinesFromItems({cutout, edgeA, tiny, credit, hidden, edgeB, material},
                                             [](const QuoteLineItem& line) { return line.name; });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].label, QStringLiteral("Material"));
    EXPECT_EQ(lines[0].unit, QStringLiteral("sqft"));  // the type's default unit
    EXPECT_EQ(lines[1].label, QStringLiteral("Edge finish"));
    EXPECT_DOUBLE_EQ(lines[1].total, 200);
    EXPECT_FALSE(lines[1].qty);  // a folded group carries only its total
    EXPECT_EQ(lines[2].label, QStringLiteral("Cutouts & sinks"));
    EXPECT_EQ(lines[2].unit, QStringLiteral("each"));
    EXPECT_DOUBLE_EQ(lines[2].unitPrice.value_or(0), 150);
    EXPECT_EQ(lines[3].label, QStringLiteral("Credit"));
    EXPECT_DOUBLE_EQ(lines[3].total, -5);
}

TEST(QuotePdfLayout, DiscountsCountOnlyPercentagesBelowAHundredAndOnlyOnce) {
    struct Case {
        const char* type;
        double value;
        double qty;
        double price;
        double storedTotal;
        double gross;
        double discount;
    };
    const Case cases[] = {
        {"percentage", 10, 10, 100, 900, 1000, 100},  // the stored total is already discounted
        {"percentage", 100, 1, 50, 0, 50, 0},
        {"percentage", 0, 1, 50, 50, 50, 0},
        {"fixed", 20, 1, 50, 30, 30, 0},
        {"none", 0, 2, 0, 75, 75, 0},
        {"none", 0, 3, 5, 0, 15, 0},
    };
    for (const Case& c : cases) {
        QuoteLineItem line;
        line.discountType = QString::fromLatin1(c.type);
        line.discountValue = c.value;
        line.qty = c.qty;
        line.unitPrice = c.price;
        line.total = c.storedTotal;
        EXPECT_DOUBLE_EQ(lineGross(line), c.gross) << c.type << " " << c.value;
        EXPECT_DOUBLE_EQ(lineDiscount(line, lineGross(line)), c.discount) << c.type << " " << c.value;
        EXPECT_DOUBLE_EQ(lineNet(line), c.gross - c.discount) << c.type << " " << c.value;
    }
}

TEST(QuotePdfLayout, VersionDepositFollowsAPercentageDeposit) {
    struct Case {
        std::optional<double> pct;
        std::optional<double> amount;
        double subtotal;
        double total;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {30, 300, 900, 1000, 360},  // a share of the total follows the version's total
        {30, 270, 900, 1000, 330},  // else a share of the subtotal follows the version's subtotal
        {30, 250, 900, 1000, 250},  // any other amount stays as entered
        {std::nullopt, 250, 900, 1000, 250}, {30, std::nullopt, 900, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        Quote quote;
        quote.depositPercentage = c.pct;
        quote.depositAmount = c.amount;
        quote.subtotal = c.subtotal;
        quote.total = c.total;
        EXPECT_EQ(versionDeposit(quote, 1100, 1200), c.expected) << c.amount.value_or(-1);
    }
}

TEST(QuotePdfLayout, QuoteAsVersionTakesTheVersionsTotals) {
    Quote quote;
    quote.subtotal = 900;
    quote.total = 1000;
    quote.depositPercentage = 30;
    quote.depositAmount = 300;
    QuoteLineItem discounted = layoutLine(QStringLiteral("Granite"), QStringLiteral("material"), 900);
    discounted.qty = 10;
    discounted.unitPrice = 100;
    discounted.discountType = QStringLiteral("percentage");
    discounted.discountValue = 10;
    quote.lineItems = {discounted};
    quote.materialOptions = {layoutOption(QStringLiteral("Quartz"), {QStringLiteral("Kitchen")}, 1200)};

    MaterialVersion version;
    version.subtotal = 1100;
    version.tax = 100;
    version.total = 1200;
    version.sections = {
        VersionSection{QStringLiteral("Kitchen"),
                       {QuoteMaterialOptionLine{QStringLiteral("Material"), {}, {}, {}, 1150, {}}},
                       {}}};
    const Quote seen = quoteAsVersion(quote, version, false);
    EXPECT_DOUBLE_EQ(seen.total, 1200);
    EXPECT_DOUBLE_EQ(seen.discountAmount, 50 + 100);  // lines above the subtotal plus the line discounts
    EXPECT_EQ(seen.depositAmount, 360);
    EXPECT_TRUE(seen.materialOptions.empty());
    EXPECT_EQ(seen.lineItems, quote.lineItems);

    const Quote base = quoteAsVersion(quote, version, true);
    EXPECT_DOUBLE_EQ(base.total, 1000);
    EXPECT_TRUE(base.materialOptions.empty());
}

TEST(QuotePdfLayout, TextFormats) {
    const std::pair<double, const char*> quantities[] = {{12, "12"},         {3.10, "3.1"}, {2.5, "2.5"},
                                                         {0.33333, "0.333"}, {1.9996, "2"}, {0.0004, "0"}};
    for (const auto& [value, expected] : quantities)
        EXPECT_EQ(formatQty(value), QString::fromLatin1(expected)) << value;
    EXPECT_EQ(formatPercent(15), QStringLiteral("15%"));
    EXPECT_EQ(formatPercent(12.5), QStringLiteral("12.5%"));
    EXPECT_EQ(withoutTrailingColon(QStringLiteral("Subtotal: ")), QStringLiteral("Subtotal"));
    EXPECT_EQ(withoutTrailingColon(QStringLiteral("Total")), QStringLiteral("Total"));
}

TEST(QuotePdfLayout, BillToAddressPrefersTheClientsOwnLinesThenTheBillingAddress) {
    Client client;
    client.address = QStringLiteral(" 12 Main St ");
    client.city = QStringLiteral("Austin");
    client.state = QStringLiteral("TX");
    client.zipCode = QStringLiteral("78701");
    EXPECT_EQ(clientBillToAddress(client), QStringLiteral("12 Main St\nAustin, TX 78701"));

    Client noStreet;
    noStreet.city = QStringLiteral("Ignored");
    Address primary;
    primary.addressLine1 = QStringLiteral("1 Primary Rd");
    primary.city = QStringLiteral("Dallas");
    primary.isPrimary = true;
    Address billing;
    billing.addressLine1 = QStringLiteral("9 Billing Ave");
    billing.addressLine2 = QStringLiteral("Suite 4");
    billing.city = QString();
    billing.zipCode = QStringLiteral("75001");
    billing.isBilling = true;
    noStreet.addresses = {primary, billing};
    EXPECT_EQ(clientBillToAddress(noStreet), QStringLiteral("9 Billing Ave\nSuite 4\n75001"));
    EXPECT_EQ(clientBillToAddress(Client{}), std::nullopt);
}

TEST(QuotePdfLayout, PaymentReceiptLineJoinsWhatIsKnown) {
    const AppLocalizations texts = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    PaymentSummary check;
    check.method = QStringLiteral("check");
    check.reference = QStringLiteral("1042");
    check.refundedAmount = 0.01;
    check.paymentDate = DateTime::utc(2025, 3, 5);
    EXPECT_EQ(paymentReceiptLine(check, LocaleId::fromTag(QStringLiteral("en-US")), texts),
              QStringLiteral("Mar 5, 2025  \u00B7  Check  \u00B7  #1042  \u00B7  Refunded"));

    PaymentSummary card;
    card.method = QStringLiteral("credit_card");
    card.recordedAt = QStringLiteral("not a date");
    card.orderNumber = QStringLiteral("SO-7");
    EXPECT_EQ(paymentReceiptLine(card, LocaleId::fromTag(QStringLiteral("en-US")), texts),
              QStringLiteral("Credit card  \u00B7  SO-7"));
}

}  // namespace
}  // namespace hm
