#include <gtest/gtest.h>

#include <QApplication>

#include "core/errors/app_exception.h"
#include "data/json/json.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/payments/link_payment_picker.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(LinkPaymentPickerTest, CandidateLines) {
    struct Row {
        const char* candidate;
        const char* title;
        const char* details;
    };
    const Row rows[] = {
        {R"({"quickbooks_payment_id": "1"})", "0.00", ""},
        {R"({"currency": "USD", "amount": 1250, "payment_method": "  Check ", "doc_number": "1042"})",
         "USD 1250.00", "Check · #1042"},
        {R"({"amount": 99.5, "payment_date": "last week", "doc_number": ""})", "99.50", "last week · #"},
        {R"({"amount": 10, "payment_method": "   "})", "10.00", ""},
    };
    for (const Row& row : rows) {
        const LinkPickerOption option = LinkPaymentPicker::candidateOption(Json::parse(row.candidate));
        EXPECT_EQ(option.title, QString::fromUtf8(row.title)) << row.candidate;
        EXPECT_EQ(option.details, QString::fromUtf8(row.details)) << row.candidate;
    }
    const LinkPickerOption dated = LinkPaymentPicker::candidateOption(
        Json::parse(R"({"payment_date": "2026-03-05", "note": "Deposit"})"));
    EXPECT_FALSE(dated.details.contains(QStringLiteral("2026-03-05")));  // read as a date and formatted
    EXPECT_EQ(dated.note, QStringLiteral("Deposit"));
}

class LinkFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(900, 700);
        window_.show();
        host_ = SnackBarHost::install(&window_);
    }
    QString message() const { return host_->current() ? host_->current()->text : QString(); }
    QWidget window_;
    SnackBarHost* host_ = nullptr;
};

TEST_F(LinkFlowTest, NothingToLinkOrAFailedLoadShowsNoPicker) {
    QList<Json> linked;
    const LinkPaymentPicker::LinkCandidate link = [&](Json candidate) -> QCoro::Task<void> {
        linked.append(candidate);
        co_return;
    };
    const LinkPaymentPicker::LoadCandidates none = []() -> QCoro::Task<Json> { co_return Json::array(); };
    EXPECT_FALSE(QCoro::waitFor(LinkPaymentPicker::pickAndLinkQuickBooksPayment(&window_, none, link)));
    EXPECT_EQ(message(), QStringLiteral("No unlinked QuickBooks payments found"));
    const LinkPaymentPicker::LoadCandidates failing = []() -> QCoro::Task<Json> {
        throw AppException(QStringLiteral("QuickBooks is not connected"));
        co_return Json::array();
    };
    EXPECT_FALSE(QCoro::waitFor(LinkPaymentPicker::pickAndLinkQuickBooksPayment(&window_, failing, link)));
    EXPECT_FALSE(window_.findChild<QDialog*>(QStringLiteral("LinkPaymentPicker")));
    EXPECT_TRUE(linked.isEmpty());
}

TEST_F(LinkFlowTest, ThePickedCandidateIsLinked) {
    QList<Json> linked;
    const LinkPaymentPicker::LinkCandidate link = [&](Json candidate) -> QCoro::Task<void> {
        linked.append(candidate);
        co_return;
    };
    const LinkPaymentPicker::LoadCandidates load = []() -> QCoro::Task<Json> {
        co_return Json::parse(
            R"([{"quickbooks_payment_id": "a", "amount": 5}, {"quickbooks_payment_id": "b", "amount": 7}])");
    };
    auto task = LinkPaymentPicker::pickAndLinkQuickBooksPayment(&window_, load, link);
    QDialog* picker = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        picker = window_.findChild<QDialog*>(QStringLiteral("LinkPaymentPicker"));
        return picker && picker->isVisible();
    }));
    ASSERT_TRUE(test::click(test::findByText(picker, QStringLiteral("7.00"))->parentWidget()));
    EXPECT_TRUE(QCoro::waitFor(std::move(task)));
    ASSERT_EQ(linked.size(), 1);
    EXPECT_EQ(linked[0]["quickbooks_payment_id"], "b");
    EXPECT_EQ(message(), QStringLiteral("Payment linked to QuickBooks"));
}

TEST_F(LinkFlowTest, RecordedPaymentsToSettleAnInstalment) {
    const std::function<QString(double)> money = [](double amount) {
        return QStringLiteral("$%1").arg(amount, 0, 'f', 2);
    };
    const std::function<QString(const DateTime&)> date = [](const DateTime&) {
        return QStringLiteral("Mar 5, 2026");
    };
    Payment check;
    check.amount = 300;
    check.paymentMethod = QStringLiteral("check");
    check.referenceNumber = QStringLiteral("881");
    Payment cash;
    cash.amount = 120;
    cash.paymentMethod = QStringLiteral("cash");
    EXPECT_EQ(LinkPaymentPicker::paymentOption(check, money, date).details,
              QStringLiteral("check · Mar 5, 2026 · #881"));
    EXPECT_EQ(LinkPaymentPicker::paymentOption(cash, money, date).details,
              QStringLiteral("cash · Mar 5, 2026"));

    const QList<Payment> none;
    EXPECT_EQ(QCoro::waitFor(LinkPaymentPicker::pickRecordedPayment(&window_, none, money, date)),
              std::nullopt);
    EXPECT_EQ(message(), QStringLiteral("No recorded payment available to link"));

    const QList<Payment> offered{check, cash};
    auto task = LinkPaymentPicker::pickRecordedPayment(&window_, offered, money, date);
    QDialog* picker = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        picker = window_.findChild<QDialog*>(QStringLiteral("LinkPaymentPicker"));
        return picker && picker->isVisible();
    }));
    ASSERT_TRUE(test::click(test::findByText(picker, QStringLiteral("$120.00"))->parentWidget()));
    const std::optional<Payment> chosen = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->paymentMethod, QStringLiteral("cash"));
}

}  // namespace
}  // namespace hm
