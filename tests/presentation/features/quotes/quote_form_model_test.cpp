#include "presentation/features/quotes/quote_form_model.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/quotes/instalment_split.h"
#include "presentation/features/quotes/quote_money.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

const QDateTime kFormNow(QDate(2026, 1, 31), QTime(10, 0));

QuoteFormModel newQuoteModel(bool metric = false) {
    return QuoteFormModel({.quote = std::nullopt,
                           .projectId = std::nullopt,
                           .settingsCurrency = std::nullopt,
                           .metric = metric,
                           .now = kFormNow});
}

QuoteLineDraft draftLine(const char* qty, const char* price, bool allowDiscount = true) {
    QuoteLineDraft line;
    line.description = QStringLiteral("Line");
    line.qtyText = QString::fromLatin1(qty);
    line.unitPriceText = QString::fromLatin1(price);
    line.allowDiscount = allowDiscount;
    return line;
}

QuoteCompanyTaxes companyTaxesOn(double materialRate = 0) {
    QuoteCompanyTaxes taxes;
    taxes.enabled = true;
    taxes.rates[size_t(TaxCategory::material)] = materialRate;
    return taxes;
}

// Line A 10 x 100 with discount allowed, line B 1 x 50 without, 10 % general discount.
QuoteFormModel discountedQuote() {
    QuoteFormModel model = newQuoteModel();
    model.lines() = {draftLine("10", "100.00"), draftLine("1", "50.00", false)};
    model.discountType = QStringLiteral("percentage");
    model.discountValueText = QStringLiteral("10");
    return model;
}

TEST(QuoteMoney, LineNetAndGeneralDiscountStayWithinTheirBounds) {
    const struct {
        const char* type;
        double value;
        double lineNet;   // of 2 x 50
        double discount;  // on a base of 1050
    } cases[] = {
        {"none", 10, 100, 0},       {"percentage", 10, 90, 105}, {"percentage", 150, 0, 1050},
        {"percentage", -5, 100, 0}, {"fixed", 30, 70, 30},       {"fixed", 2000, 0, 1050},
        {"fixed", -10, 110, 0},     {"other", 10, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.value));
        const QString type = QString::fromLatin1(c.type);
        EXPECT_DOUBLE_EQ(quoteLineNet(2, 50, type, c.value), c.lineNet);
        EXPECT_DOUBLE_EQ(quoteGeneralDiscount(type, c.value, 1050), c.discount);
    }
    EXPECT_DOUBLE_EQ(quoteGeneralDiscount(QStringLiteral("fixed"), 10, -20), 0);
}

TEST(QuoteMoney, TotalRoundsTiesAwayFromZeroAndDueDatesClampToTheMonthsEnd) {
    EXPECT_DOUBLE_EQ(quoteRoundedTotal(950, 78.375), 1028.38);
    EXPECT_DOUBLE_EQ(quoteRoundedTotal(0.125, 0), 0.13);
    const QDateTime jan31(QDate(2026, 1, 31), QTime(10, 0));
    const struct {
        const char* frequency;
        int index;
        QDate date;
    } cases[] = {
        {"monthly", 0, QDate(2026, 1, 31)}, {"monthly", 1, QDate(2026, 2, 28)},
        {"monthly", 2, QDate(2026, 3, 31)}, {"monthly", 13, QDate(2027, 2, 28)},
        {"weekly", 2, QDate(2026, 2, 14)},  {"biweekly", 1, QDate(2026, 2, 14)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quoteInstallmentDueDate(jan31, QString::fromLatin1(c.frequency), c.index).date(), c.date)
            << c.frequency << " " << c.index;
    }
    EXPECT_EQ(
        quoteInstallmentDueDate(QDateTime(QDate(2028, 1, 31), QTime(9, 0)), QStringLiteral("monthly"), 1)
            .date(),
        QDate(2028, 2, 29));
    EXPECT_EQ(quoteInstallmentDueDate(jan31, QStringLiteral("weekly"), 1).time(), QTime(10, 0));
}

TEST(QuoteMoney, SplitToCentsLetsTheLastPartTakeTheRest) {
    EXPECT_EQ(splitToCents(747.5, 3), (std::vector<double>{249.17, 249.17, 249.16}));
    EXPECT_EQ(splitToCents(100, 3), (std::vector<double>{33.33, 33.33, 33.34}));
    EXPECT_TRUE(splitToCents(100, 0).empty());
}

TEST(QuoteFormModel, DiscountsAndBothTaxModes) {
    QuoteFormModel model = discountedQuote();
    EXPECT_DOUBLE_EQ(model.subtotal(), 1050);
    EXPECT_DOUBLE_EQ(model.discountableSubtotal(), 1000);
    EXPECT_DOUBLE_EQ(model.generalDiscount(), 100);
    EXPECT_DOUBLE_EQ(model.subtotalAfterItemDiscounts(), 1050);
    EXPECT_DOUBLE_EQ(model.subtotalAfterAllDiscounts(), 950);

    // Company taxes on: line taxes on line totals, not lowered by the general discount.
    model.setCompanyTaxes(companyTaxesOn());
    model.lines()[0].taxable = true;
    model.lines()[0].taxRate = 8.25;
    model.lines()[1].taxable = false;
    EXPECT_DOUBLE_EQ(model.tax(), 82.5);
    EXPECT_DOUBLE_EQ(model.total(), 1032.5);

    // Company taxes off: the legacy rate on the discounted subtotal, the total rounded half away.
    QuoteCompanyTaxes off;
    model.setCompanyTaxes(off);
    model.legacyTaxRateText = QStringLiteral("8.25");
    EXPECT_DOUBLE_EQ(model.tax(), 78.375);
    EXPECT_DOUBLE_EQ(model.total(), 1028.38);

    model.depositRequired = true;
    model.depositPercentageText = QString();
    EXPECT_DOUBLE_EQ(model.depositAmount(), 475);  // 50 % when the text does not read
    model.depositPercentageText = QStringLiteral("30");
    EXPECT_DOUBLE_EQ(model.depositAmount(), 285);
    EXPECT_DOUBLE_EQ(model.balance(), 1028.38 - 285);
}

TEST(QuoteFormModel, TaxDefaultsForNewAndEditedQuotes) {
    QuoteFormModel model = newQuoteModel();
    // No company yet: the default rate applies, nothing is taxed by default.
    model.applyTaxDefaults(false, true, 6.0);
    EXPECT_DOUBLE_EQ(model.lines()[0].taxRate, 6.0);
    EXPECT_FALSE(model.lines()[0].taxable);

    QuoteFormModel taxed = newQuoteModel();
    taxed.setCompanyTaxes(companyTaxesOn(7.5));
    taxed.lines()[0].type = QStringLiteral("material");
    taxed.applyTaxToLine(0);
    EXPECT_EQ(taxed.lines()[0].taxCategory, TaxCategory::material);
    EXPECT_DOUBLE_EQ(taxed.lines()[0].taxRate, 7.5);
    EXPECT_TRUE(taxed.lines()[0].taxable);
    // Two taxable lines at 0 and 7 with no category or default rate: the first takes the highest.
    taxed.lines() = {draftLine("1", "10"), draftLine("1", "10")};
    taxed.lines()[1].taxRate = 7;
    taxed.fillMissingTaxRates();
    EXPECT_DOUBLE_EQ(taxed.lines()[0].taxRate, 7);

    // An edited quote keeps its lines' taxable flags when the defaults arrive.
    Quote quote;
    quote.id = QStringLiteral("q1");
    QuoteLineItem item;
    item.name = QStringLiteral("Install");
    item.isTaxable = true;
    item.taxCategory = QStringLiteral("labor");
    quote.lineItems = {item};
    QuoteFormModel edited({.quote = quote,
                           .projectId = std::nullopt,
                           .settingsCurrency = std::nullopt,
                           .metric = false,
                           .now = kFormNow});
    edited.setCompanyTaxes(companyTaxesOn());
    edited.applyTaxDefaults(false, true, std::nullopt);
    EXPECT_TRUE(edited.lines()[0].taxable);
}

TEST(QuoteFormModel, TaxSummaryByCategorySkipsEmptyLinesAndSwitchesWholeCategories) {
    QuoteFormModel model = newQuoteModel();
    model.setCompanyTaxes(companyTaxesOn(10));
    model.lines() = {draftLine("1", "100.00"), draftLine("1", "0.00"), draftLine("2", "50.00")};
    model.lines()[0].taxCategory = TaxCategory::material;
    model.lines()[0].taxRate = 10;
    model.lines()[1].taxCategory = TaxCategory::delivery;
    model.lines()[2].taxCategory = TaxCategory::labor;
    model.lines()[2].taxable = false;
    const auto rows = model.taxByCategory();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].first, TaxCategory::material);
    EXPECT_DOUBLE_EQ(rows[0].second, 10);
    EXPECT_EQ(rows[1].first, TaxCategory::labor);
    EXPECT_DOUBLE_EQ(rows[1].second, 0);
    EXPECT_FALSE(model.isCategoryTaxed(TaxCategory::delivery));
    model.setCategoryTaxable(TaxCategory::labor, true);
    EXPECT_TRUE(model.isCategoryTaxed(TaxCategory::labor));
    EXPECT_DOUBLE_EQ(model.lines()[2].taxRate, 10);  // filled from the highest taxable rate
}

TEST(QuoteFormModel, InstalmentsSplitFollowTheBalanceUntilEditedAndThenReportAMismatch) {
    QuoteFormModel model = newQuoteModel();
    model.lines() = {draftLine("1", "100.00")};
    model.paymentTerms = QStringLiteral("installments");
    model.installmentsText = QStringLiteral("3");
    model.calculateInstallments();
    ASSERT_EQ(model.installments().size(), 3);
    EXPECT_DOUBLE_EQ(model.installments()[2].amount, 33.34);
    EXPECT_EQ(model.installments()[1].dueDate.date(), QDate(2026, 4, 2));  // 30 days on, then a month

    model.lines()[0].unitPriceText = QStringLiteral("130.00");
    model.followBalance();
    EXPECT_DOUBLE_EQ(model.installments()[0].amount, 43.33);

    model.editInstallment(1, 60, QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(model.installments()[0].amount, 60);
    EXPECT_DOUBLE_EQ(model.installments()[1].amount, 35);
    EXPECT_DOUBLE_EQ(model.installments()[2].amount, 35);
    EXPECT_FALSE(model.installmentsMismatch());
    // A later price change leaves the edited schedule alone, and the form says it no longer adds up.
    model.lines()[0].unitPriceText = QStringLiteral("150.00");
    model.followBalance();
    EXPECT_DOUBLE_EQ(model.installments()[0].amount, 60);
    EXPECT_TRUE(model.installmentsMismatch());
    EXPECT_TRUE(model.issues().contains(
        QuoteFormIssue{QStringLiteral("installmentSchedule"), QStringLiteral("mismatch")}));

    for (const char* count : {"0", "", "x"}) {
        model.installmentsText = QString::fromLatin1(count);
        model.calculateInstallments();
        EXPECT_TRUE(model.installments().isEmpty()) << count;
    }
    model.installmentsText = QStringLiteral("61");
    EXPECT_EQ(model.installmentsCountIssue(), QStringLiteral("installmentsCountRange"));
}

TEST(QuoteFormModel, MultiInvoiceScheduleHoldsTheTaxForTheFinalInvoice) {
    QuoteFormModel model = newQuoteModel();
    model.lines() = {draftLine("1", "1000.00")};
    model.legacyTaxRateText = QStringLiteral("8");
    model.depositRequired = true;
    model.depositPercentageText = QStringLiteral("30");
    model.installmentsText = QStringLiteral("2");
    auto entries = model.multiInvoiceSchedule();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].kind, QStringLiteral("deposit"));
    EXPECT_DOUBLE_EQ(entries[0].amount, 300);
    EXPECT_EQ(entries[1].number, 1);
    EXPECT_DOUBLE_EQ(entries[1].amount, 350);
    EXPECT_EQ(entries[2].kind, QStringLiteral("final"));
    EXPECT_DOUBLE_EQ(entries[2].amount + entries[2].tax, 430);
    model.depositRequired = false;
    model.installmentsText = QStringLiteral("30");
    EXPECT_EQ(model.multiInvoiceSchedule().size(), 24);
}

TEST(QuoteFormModel, MetricLinesConvertOnlyEditedFieldsAndUntouchedLinesKeepTheirFigures) {
    Quote quote;
    quote.id = QStringLiteral("q1");
    QuoteLineItem material;
    material.type = QStringLiteral("material");
    material.name = QStringLiteral("Slab");
    material.qty = 100;
    material.unitPrice = 12.5;
    QuoteLineItem edge;
    edge.type = QStringLiteral("edge_finish");
    edge.name = QStringLiteral("Edge");
    edge.qty = 50;
    edge.unitPrice = 20;
    QuoteLineItem count;
    count.name = QStringLiteral("Sink");
    count.qty = 2.345;
    quote.lineItems = {material, edge, count};
    QuoteFormModel model({.quote = quote,
                          .projectId = std::nullopt,
                          .settingsCurrency = std::nullopt,
                          .metric = true,
                          .now = kFormNow});
    auto& lines = model.lines();
    EXPECT_EQ(lines[0].qtyText, QStringLiteral("9.29"));
    EXPECT_EQ(lines[0].unitPriceText, QStringLiteral("134.55"));
    EXPECT_EQ(lines[1].qtyText, QStringLiteral("15.24"));
    EXPECT_EQ(lines[1].unitPriceText, QStringLiteral("65.62"));
    EXPECT_EQ(lines[2].qtyText, QStringLiteral("2.35"));

    // The totals are those of the stored figures, not of the rounded metric display.
    EXPECT_DOUBLE_EQ(model.subtotal(), 100 * 12.5 + 50 * 20);
    // Untouched fields go back exactly as stored.
    Json items = model.lineItemsJson();
    EXPECT_DOUBLE_EQ(items[0]["qty"].get<double>(), 100);
    EXPECT_DOUBLE_EQ(items[0]["unit_price"].get<double>(), 12.5);
    EXPECT_DOUBLE_EQ(items[2]["qty"].get<double>(), 2.345);
    EXPECT_EQ(items[0]["unit"], "sqft");
    EXPECT_EQ(items[1]["unit"], "linearFt");

    // Edited fields are converted back to shop units and rounded to 4 decimals.
    lines[0].qtyText = QStringLiteral("10");
    lines[1].unitPriceText = QStringLiteral("65.62");
    lines[1].qtyText = QStringLiteral("15.24");
    lines[1].unitPriceText = QStringLiteral("65.63");
    items = model.lineItemsJson();
    EXPECT_DOUBLE_EQ(items[0]["qty"].get<double>(), 107.639);
    EXPECT_DOUBLE_EQ(items[0]["unit_price"].get<double>(), 12.5);
    EXPECT_DOUBLE_EQ(items[1]["qty"].get<double>(), 50);
    EXPECT_DOUBLE_EQ(items[1]["unit_price"].get<double>(), 20.004);
}

TEST(QuoteFormModel, AnUnreadableQuantityBlocksTheSaveInsteadOfSavingOne) {
    QuoteFormModel model = newQuoteModel();
    model.clientId = QStringLiteral("c1");
    model.lines()[0].description = QStringLiteral("Tile");
    EXPECT_TRUE(model.issues().isEmpty());
    model.lines()[0].qtyText = QStringLiteral("abc");
    EXPECT_EQ(model.issues(),
              (QList<QuoteFormIssue>{{QStringLiteral("quantity"), QStringLiteral("invalidNumber"), 0}}));
    model.lines()[0].qtyText = QStringLiteral("2");
    model.lines()[0].description = QStringLiteral("  ");
    EXPECT_EQ(model.issues().size(), 1);
    model.clientId.reset();
    EXPECT_EQ(model.issues().size(), 2);
}

TEST(QuoteFormModel, LinesAddRemoveAndInstallationSetAside) {
    QuoteFormModel model = newQuoteModel();
    model.removeLine(0);
    EXPECT_EQ(model.lines().size(), 1u);
    const char* types[] = {"material", "installation", "labor", "installation"};
    model.lines().clear();
    for (const char* type : types) {
        QuoteLineDraft line;
        line.type = QString::fromLatin1(type);
        model.lines().push_back(line);
    }
    EXPECT_TRUE(model.hasInstallation());
    model.setIncludeInstallation(false);
    ASSERT_EQ(model.lines().size(), 2u);
    EXPECT_EQ(model.lines()[1].type, QStringLiteral("labor"));
    EXPECT_TRUE(model.hasInstallation());
    EXPECT_FALSE(model.includesInstallation());
    model.setIncludeInstallation(true);
    QStringList order;
    for (const QuoteLineDraft& line : model.lines()) order << line.type;
    EXPECT_EQ(order, (QStringList{"material", "installation", "labor", "installation"}));

    model.setIncludeInstallation(false);
    model.removeLine(1);  // labor
    model.setIncludeInstallation(true);
    order.clear();
    for (const QuoteLineDraft& line : model.lines()) order << line.type;
    EXPECT_EQ(order, (QStringList{"material", "installation", "installation"}));
}

TEST(QuoteFormModel, EditingWithCompanyTaxesOffStartsFromTheStoredTax) {
    Quote quote;
    quote.id = QStringLiteral("q1");
    quote.subtotal = 950;
    quote.tax = 78.375;
    quote.total = 1028.38;
    QuoteLineItem item;
    item.name = QStringLiteral("Work");
    item.qty = 1;
    item.unitPrice = 950;
    quote.lineItems = {item};
    QuoteFormModel model({.quote = quote,
                          .projectId = std::nullopt,
                          .settingsCurrency = std::nullopt,
                          .metric = false,
                          .now = kFormNow});
    model.setCompanyTaxes(QuoteCompanyTaxes{});
    EXPECT_EQ(model.legacyTaxRateText, QStringLiteral("8.25"));
    EXPECT_DOUBLE_EQ(model.tax(), 78.375);
    EXPECT_DOUBLE_EQ(model.total(), 1028.38);
}

TEST(QuoteFormModel, AreasComeFromLinesAndTheEditorsOwnNames) {
    QuoteFormModel model = newQuoteModel();
    model.lines() = {draftLine("1", "1"), draftLine("1", "1"), draftLine("1", "1")};
    model.lines()[0].areaName = QStringLiteral("  Kitchen ");
    model.lines()[1].areaName = QStringLiteral("Kitchen");
    model.lines()[1].areaId = QStringLiteral("a1");
    model.lines()[2].areaName = QStringLiteral("kitchen");
    EXPECT_EQ(model.quoteAreas(), (QStringList{"Kitchen", "kitchen"}));
    EXPECT_EQ(model.itemsInArea(QStringLiteral("Kitchen")), 2);
    EXPECT_FALSE(model.createArea(QStringLiteral("Kitchen")));
    EXPECT_FALSE(model.createArea(QStringLiteral("   ")));
    EXPECT_TRUE(model.createArea(QStringLiteral(" Bath ")));
    EXPECT_EQ(model.quoteAreas(), (QStringList{"Bath", "Kitchen", "kitchen"}));

    // Renaming onto an existing area merges the two.
    model.renameArea(QStringLiteral("kitchen"), QStringLiteral("Kitchen"));
    EXPECT_EQ(model.itemsInArea(QStringLiteral("Kitchen")), 3);
    model.renameArea(QStringLiteral("Kitchen"), QStringLiteral("Island"));
    EXPECT_EQ(model.quoteAreas(), (QStringList{"Bath", "Island"}));
    EXPECT_EQ(model.lines()[0].areaName, QStringLiteral("Island"));

    model.deleteArea(QStringLiteral("Island"));
    EXPECT_EQ(model.quoteAreas(), QStringList{"Bath"});
    EXPECT_FALSE(model.lines()[1].areaName);
    EXPECT_EQ(model.lines()[1].areaId, QStringLiteral("a1"));  // only the name goes
    model.setLineArea(2, QStringLiteral(" Pantry "));
    EXPECT_EQ(model.lines()[2].areaName, QStringLiteral("Pantry"));
    model.setLineArea(2, std::nullopt);
    EXPECT_FALSE(model.lines()[2].areaName);
}

}  // namespace
}  // namespace hm
