#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/quotes/quote_approval_history.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/quotes/quote_summaries.h"
#include "data/models/quotes/quote_workflow_settings.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(QuoteLineItem, DefaultsAndLenientReals) {
    const auto empty = QuoteLineItem::fromJson(Json::object());
    EXPECT_EQ(empty, QuoteLineItem{});
    EXPECT_EQ(empty.qty, 1.0);
    EXPECT_TRUE(empty.allowDiscount && empty.editablePriceOnQuote && empty.isTaxable);
    EXPECT_EQ(empty.areaUnits, 1);
    EXPECT_EQ(empty.toJson().size(), 18u);
    EXPECT_TRUE(empty.toJson()["area_id"].is_null());

    struct Case {
        const char* qty;
        double value;
    };
    for (const Case& c : {Case{R"("abc")", 0}, Case{R"(" 2.5 ")", 2.5}, Case{"null", 1}, Case{"true", 0}}) {
        Json j = Json::object();
        j["qty"] = parse(c.qty);
        EXPECT_EQ(QuoteLineItem::fromJson(j).qty, c.value) << c.qty;
    }
    EXPECT_EQ(QuoteLineItem::fromJson(parse(R"({"area_units": 2.9})")).areaUnits, 2);
    EXPECT_EQ(readError<QuoteLineItem>(R"({"area_units": "2"})"),
              "area_units: expected a number, found text");
    EXPECT_EQ(readError<QuoteLineItem>(R"({"area_id": 5})"), "area_id: expected text, found an integer");

    const auto custom = QuoteCustomItem::fromJson(Json::object());
    EXPECT_EQ(custom.quantity, 1);
    EXPECT_EQ(custom.type, QStringLiteral("charge"));
    EXPECT_EQ(custom.id + custom.name + custom.description, QString());
    EXPECT_EQ(QuoteView::fromJson(Json::object()).toJson().size(), 4u);
    EXPECT_EQ(readError<QuoteView>(R"({"viewed_at": "later"})"), "viewed_at: invalid date format: later");
}

QuoteMaterialOption option(std::optional<QString> area, QStringList areas = {}) {
    QuoteMaterialOption o;
    o.areaName = std::move(area);
    o.areaNames = std::move(areas);
    return o;
}

TEST(QuoteMaterialOption, ReadingAndAreaRules) {
    const auto read = QuoteMaterialOption::fromJson(parse(R"({"material_layout_keys": {"a": 1, "b": null},
        "lines": [{"qty": "abc"}], "price_per_sqft": "n/a"})"));
    EXPECT_EQ(read.materialLayoutKeys, (OrderedTextMap<QString>{{"a", "1"}, {"b", "null"}}));
    EXPECT_FALSE(read.lines.at(0).qty);
    EXPECT_EQ(read.lines.at(0).total, 0.0);
    EXPECT_FALSE(read.pricePerSqft);
    EXPECT_TRUE(
        QuoteMaterialOption::fromJson(parse(R"({"material_layout_keys": [1]})")).materialLayoutKeys.empty());
    EXPECT_EQ(test::roundTrip(read), read);
    EXPECT_EQ(readError<QuoteMaterialOption>(R"({"lines": ["x"]})"),
              "lines[0]: expected an object, found text");

    const auto groups = groupQuoteMaterialOptionsByArea(
        {option(QStringLiteral(" Kitchen ")), option(QStringLiteral("Kitchen")), option(std::nullopt),
         option(QStringLiteral("  ")), option(QStringLiteral("kitchen"))});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.entryAt(0).first, QStringLiteral("Kitchen"));
    EXPECT_EQ(groups.entryAt(0).second.size(), 2u);
    EXPECT_EQ(groups.entryAt(1).first, QString());
    EXPECT_EQ(groups.entryAt(1).second.size(), 2u);
    EXPECT_EQ(groups.entryAt(2).first, QStringLiteral("kitchen"));

    EXPECT_EQ(quoteMaterialOptionAreas(option(std::nullopt, {" A ", "", "B", "A"})),
              (QStringList{"A", "B", "A"}));
    EXPECT_EQ(quoteMaterialOptionAreas(option(QStringLiteral(" Bath "))), QStringList{"Bath"});
    EXPECT_EQ(quoteMaterialOptionAreas(option(std::nullopt)), QStringList{QString()});
    EXPECT_TRUE(sameQuoteArea(QStringLiteral(" Kitchen"), QStringLiteral("kitchen ")));
    EXPECT_FALSE(sameQuoteArea(QStringLiteral("Kitchen"), QStringLiteral("Bath")));

    QuoteMaterialOption withLines;
    for (const char* area : {"", "Bath", "Kitchen"}) {
        QuoteMaterialOptionLine line;
        line.label = QString::fromLatin1(area);
        if (*area) line.areaName = QString::fromLatin1(area);
        withLines.lines.push_back(line);
    }
    withLines.lines.push_back(QuoteMaterialOptionLine{QStringLiteral("blank"), {}, {}, {}, 0, QString()});
    auto labels = [&](const char* area) {
        QStringList out;
        for (const auto& l : quoteMaterialOptionLinesForArea(withLines, QString::fromLatin1(area)))
            out << l.label;
        return out;
    };
    EXPECT_EQ(labels("kitchen"), (QStringList{"", "Kitchen"}));
    EXPECT_EQ(labels(" "), (QStringList{"", "blank"}));
}

TEST(QuoteApprovalHistory, EntriesOfTheTimeline) {
    const auto entry =
        QuoteApprovalHistory::fromJson(parse(R"({"id": "h", "quote_id": "q", "action": "viewed"})"));
    EXPECT_EQ(entry.actorType, ActorType::user);
    EXPECT_FALSE(entry.userId || entry.metadata || entry.user || entry.client);
    EXPECT_EQ(entry.toJson()["actor_type"], "user");
    EXPECT_EQ(entry.toJson().size(), 16u);
    const auto revision = QuoteApprovalHistory::fromJson(parse(R"({"id": "h", "quote_id": "q", "user_id": 42,
        "action": "revision_requested", "metadata": {"k": [1]}, "user": {"id": 3}})"));
    EXPECT_EQ(revision.userId, QStringLiteral("42"));
    EXPECT_EQ(revision.action, ApprovalAction::revisionRequested);
    EXPECT_EQ(revision.toJson()["action"], "revision_requested");
    EXPECT_EQ(test::roundTrip(revision), revision);
    EXPECT_EQ(readError<QuoteApprovalHistory>(R"({"id": "h", "quote_id": "q", "action": "Approved"})")
                  .rfind("action: `Approved`", 0),
              0u);
    EXPECT_EQ(readError<QuoteApprovalHistory>(
                  R"({"id": "h", "quote_id": "q", "action": "sent", "actor_type": "admin"})"),
              "actor_type: `admin` is not one of the supported values: user, client, system");
    EXPECT_EQ(
        readError<QuoteApprovalHistory>(R"({"id": "h", "quote_id": "q"})"),
        "action: A value must be provided. Supported values: created, submitted, approved, rejected, "
        "revision_requested, sent, resent, accepted_by_client, rejected_by_client, viewed, follow_up_sent, "
        "expired, converted_to_order");
}

TEST(QuoteDepositPayment, PendingDeposits) {
    const auto p = QuoteDepositPayment::fromJson(parse(R"({"id": "d", "payment_date": "31/01/2025"})"));
    EXPECT_EQ(p.amount, 0.0);
    EXPECT_TRUE(p.isPending() && p.isDeposit);
    EXPECT_EQ(p.toJson()["payment_date"], "31/01/2025");
    EXPECT_EQ(QuoteDepositPayment::fromJson(parse(R"({"id": "d", "amount": " 150.25 "})")).amount, 150.25);
    EXPECT_EQ(QuoteDepositPayment::fromJson(parse(R"({"id": "d", "amount": "x"})")).amount, 0.0);
    EXPECT_FALSE(QuoteDepositPayment::fromJson(parse(R"({"id": "d", "is_deposit": false})")).isDeposit);
    EXPECT_FALSE(QuoteDepositPayment::fromJson(parse(R"({"id": "d", "status": "Pending"})")).isPending());
    EXPECT_EQ(readError<QuoteDepositPayment>(R"({"id": 5})"), "id: expected text, found an integer");
    EXPECT_EQ(readError<QuoteDepositPayment>("{}"), "id: a value is required");
}

TEST(QuoteWorkflowSettings, DefaultsAndLists) {
    const auto empty = QuoteWorkflowSettings::fromJson(Json::object());
    EXPECT_EQ(empty, QuoteWorkflowSettings{});
    EXPECT_EQ(empty.toJson().dump(), R"({"approval_required":false,"approver_roles":["owner","admin"],)"
                                     R"("min_amount_for_approval":null,"notify_channels":["push","email"],)"
                                     R"("auto_approve_below":null,"auto_create_order_on_acceptance":false})");
    EXPECT_TRUE(QuoteWorkflowSettings::fromJson(parse(R"({"approver_roles": []})")).approverRoles.isEmpty());
    EXPECT_EQ(
        QuoteWorkflowSettings::fromJson(parse(R"({"min_amount_for_approval": 500})")).minAmountForApproval,
        500.0);
    EXPECT_EQ(readError<QuoteWorkflowSettings>(R"({"min_amount_for_approval": "500"})"),
              "min_amount_for_approval: expected a number, found text");
    QuoteWorkflowSettings swapped;
    swapped.notifyChannels = {QStringLiteral("email"), QStringLiteral("push")};
    EXPECT_NE(swapped, empty);
}

TEST(QuoteSummaries, ContractsPaymentsOrders) {
    const auto contract = ContractSummary::fromJson(parse(R"({"id": "k", "title": "Install"})"));
    EXPECT_EQ(contract.status, QStringLiteral("draft"));
    EXPECT_FALSE(contract.hasSignedPdf);
    EXPECT_EQ(readError<ContractSummary>(R"({"id": "k"})"), "title: a value is required");

    const auto payment = PaymentSummary::fromJson(Json::object());
    EXPECT_FALSE(payment.id || payment.paymentDate || payment.recordedAt);
    EXPECT_EQ(payment.method, QStringLiteral("cash"));
    EXPECT_EQ(PaymentSummary::fromJson(parse(R"({"amount": "250.75"})")).amount, 250.75);
    EXPECT_EQ(PaymentSummary::fromJson(parse(R"({"amount": true})")).amount, 0.0);
    EXPECT_EQ(PaymentSummary::fromJson(parse(R"({"recorded_at": "2024-03-01T10:00:00Z"})")).recordedAt,
              QStringLiteral("2024-03-01T10:00:00Z"));
    EXPECT_EQ(readError<PaymentSummary>(R"({"recorded_at": 42})"),
              "recorded_at: expected text, found an integer");

    const auto order = OrderSummary::fromJson(parse(R"({"id": "o", "payment_status": "overdue"})"));
    EXPECT_EQ(order.currency, QStringLiteral("USD"));
    EXPECT_EQ(order.paymentStatus, QStringLiteral("overdue"));
    EXPECT_EQ(order.status, QStringLiteral("active"));
    EXPECT_TRUE(order.toJson()["sale_date"].is_null());
    EXPECT_EQ(order.toJson().size(), 11u);
}

}  // namespace
}  // namespace hm
