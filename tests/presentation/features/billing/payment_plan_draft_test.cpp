#include "presentation/features/billing/plan/payment_plan_draft.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/json/json.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

const QDate kPlanStart(2026, 1, 31);

double planSum(const QList<InstallmentPreview>& rows) {
    double sum = 0;
    for (const InstallmentPreview& row : rows) sum += row.amount;
    return sum;
}

TEST(PaymentPlanDraftTest, InstalmentsAlwaysAddUpToTheBalance) {
    struct Case {
        double balance;
        int count;
        std::vector<double> amounts;
    };
    const std::vector<Case> cases = {
        {1000.00, 3, {333.34, 333.33, 333.33}},
        {100.00, 3, {33.34, 33.33, 33.33}},
        {0.05, 2, {0.03, 0.02}},
        {1977.43, 4, {494.36, 494.36, 494.36, 494.35}},
        {600.00, 2, {300.00, 300.00}},
    };
    for (const Case& c : cases) {
        PaymentPlanDraft draft(c.balance, kPlanStart);
        draft.layOut(c.count);
        ASSERT_EQ(draft.installments().size(), c.amounts.size()) << c.balance;
        for (size_t i = 0; i < c.amounts.size(); ++i)
            EXPECT_DOUBLE_EQ(draft.installments()[int(i)].amount, c.amounts[i]) << c.balance << " #" << i;
        EXPECT_NEAR(planSum(draft.installments()), c.balance, 1e-9) << c.balance;
    }
}

TEST(PaymentPlanDraftTest, DatesFollowTheFrequency) {
    struct Case {
        PaymentPlanFrequency frequency;
        QDate third;
    };
    for (const Case& c : {Case{PaymentPlanFrequency::weekly, QDate(2026, 2, 14)},
                          Case{PaymentPlanFrequency::biweekly, QDate(2026, 2, 28)},
                          Case{PaymentPlanFrequency::monthly, QDate(2026, 3, 31)},
                          Case{PaymentPlanFrequency::custom, QDate(2026, 3, 31)}}) {
        PaymentPlanDraft draft(300, kPlanStart);
        draft.frequency = c.frequency;
        draft.layOut(3);
        EXPECT_EQ(draft.installments()[0].dueDate, kPlanStart);
        EXPECT_EQ(draft.installments()[2].dueDate, c.third) << int(c.frequency);
    }
}

TEST(PaymentPlanDraftTest, CountChecks) {
    struct Case {
        const char* text;
        std::optional<QString> issue;
    };
    for (const Case& c : {Case{"", QStringLiteral("pleaseEnterNumberOfInstallments")},
                          Case{"0", QStringLiteral("mustBeAtLeast2Installments")},
                          Case{"1", QStringLiteral("mustBeAtLeast2Installments")}, Case{"2", std::nullopt},
                          Case{"24", std::nullopt}, Case{"25", QStringLiteral("maximum24Installments")}}) {
        EXPECT_EQ(PaymentPlanDraft::countIssue(QString::fromLatin1(c.text)), c.issue) << c.text;
    }
}

TEST(PaymentPlanDraftTest, AnEditedInstalmentKeepsItsAmountAndTheOthersShareTheRest) {
    PaymentPlanDraft draft(1000, kPlanStart);
    draft.layOut(3);
    ASSERT_TRUE(draft.edit(1, 500, QDate(2026, 2, 2)));
    EXPECT_DOUBLE_EQ(draft.installments()[0].amount, 500.0);
    EXPECT_EQ(draft.installments()[0].dueDate, QDate(2026, 2, 2));
    EXPECT_DOUBLE_EQ(draft.installments()[1].amount, 250.0);
    EXPECT_DOUBLE_EQ(draft.installments()[2].amount, 250.0);
    EXPECT_FALSE(draft.edit(2, 999.99, QDate(2026, 3, 1))) << "the other instalment would get nothing";
    EXPECT_FALSE(draft.edit(2, 0, QDate(2026, 3, 1)));
    EXPECT_FALSE(draft.edit(7, 10, QDate(2026, 3, 1)));
    EXPECT_NEAR(planSum(draft.installments()), 1000.0, 1e-9);
}

TEST(PaymentPlanDraftTest, NothingToSpreadLaysOutNothing) {
    PaymentPlanDraft draft(0, kPlanStart);
    draft.layOut(3);
    EXPECT_TRUE(draft.installments().isEmpty());
    EXPECT_DOUBLE_EQ(paymentPlanBalance(0, 0, 250), 250.0) << "nothing paid: the whole total";
    EXPECT_DOUBLE_EQ(paymentPlanBalance(0, 250, 250), 0.0);
    EXPECT_DOUBLE_EQ(paymentPlanBalance(100, 150, 250), 100.0);
}

TEST(PaymentPlanDraftTest, CreateBodyCarriesTheScheduleAsShown) {
    PaymentPlanDraft draft(100, kPlanStart);
    draft.frequency = PaymentPlanFrequency::biweekly;
    draft.layOut(3);
    EXPECT_EQ(draft.createBody().dump(),
              R"({"number_of_installments":3,"frequency":"biweekly","first_payment_date":"2026-01-31",)"
              R"("installments":[{"installment_number":1,"amount":33.34,"due_date":"2026-01-31"},)"
              R"({"installment_number":2,"amount":33.33,"due_date":"2026-02-14"},)"
              R"({"installment_number":3,"amount":33.33,"due_date":"2026-02-28"}]})");
}

}  // namespace
}  // namespace hm
