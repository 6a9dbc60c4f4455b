#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/errors/app_exception.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A recorder that keeps every deposit it is given; it fails while `failWith` is set and, while `gate` is
// set, waits for it before answering.
struct StandInRecorder {
    QList<ManualQuoteDeposit> received;
    std::optional<QString> failWith;
    QTimer* gate = nullptr;

    RecordManualDepositDialog::Recorder recorder() {
        return [this](ManualQuoteDeposit deposit) { return record(this, std::move(deposit)); };
    }
    static QCoro::Task<void> record(StandInRecorder* self, ManualQuoteDeposit deposit) {
        self->received.append(deposit);
        if (self->gate) co_await qCoro(self->gate, &QTimer::timeout);
        if (self->failWith) throw AppException(*self->failWith, 422);
    }
};

class ManualDepositTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(1000, 900);
        window_.show();
        host_ = SnackBarHost::install(&window_);
    }
    RecordManualDepositDialog* dialog() {
        RecordManualDepositDialog* found = nullptr;
        test::waitUntil([&] {
            found = static_cast<RecordManualDepositDialog*>(
                window_.findChild<QDialog*>(QStringLiteral("RecordManualDepositDialog")));
            return found && found->isVisible();
        });
        return found;
    }
    static AppFormField* field(QWidget* dialog, const char* name) {
        return test::findByName<AppFormField>(dialog, QString::fromLatin1(name));
    }
    static QPushButton* recordButton(QWidget* dialog) {
        return test::findByName<QPushButton>(dialog, QStringLiteral("RecordDepositButton"));
    }
    static void chooseMethod(QWidget* dialog, int row) {
        auto* method = test::findByName<AppDropdownField>(dialog, QStringLiteral("DepositMethodField"));
        ASSERT_TRUE(test::click(test::findByName<InputBox>(method, QStringLiteral("InputBox"))));
        ASSERT_TRUE(method->isOpen());
        ASSERT_TRUE(test::click(method->overlay()->rows().at(row)));
    }
    static void typeAmount(QWidget* dialog, const QString& digits) {
        QLineEdit* entry = field(dialog, "DepositAmountField")->lineEdit();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, digits);
    }

    test::FakeClock clock_{QDateTime(QDate(2026, 3, 15), QTime(10, 0))};
    QWidget window_;
    SnackBarHost* host_ = nullptr;
    StandInRecorder recorder_;
};

TEST_F(ManualDepositTest, FilledFormRecordsTheDepositAsEntered) {
    std::pair<QDate, QDate> offered;
    ManualDepositEnvironment environment;
    environment.quickBooksActive = true;
    environment.pickDate = [&](QWidget*, QDate, QDate first, QDate last) -> std::optional<QDate> {
        offered = {first, last};
        return QDate(2026, 3, 2);
    };
    const ManualDepositRequest request{QStringLiteral("q1"), 250, QStringLiteral("USD"),
                                       QStringLiteral("Q-7")};
    const RecordManualDepositDialog::Recorder recorder = recorder_.recorder();
    auto result = RecordManualDepositDialog::show(&window_, request, environment, recorder);
    RecordManualDepositDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(field(d, "DepositAmountField")->text(), QStringLiteral("250.00"));
    EXPECT_TRUE(test::findByText(d, QStringLiteral("#Q-7")));
    EXPECT_TRUE(test::findByText(d, QStringLiteral("Requested deposit: $250.00. Adjust if the client paid a "
                                                   "different amount.")));
    EXPECT_FALSE(recordButton(d)->isEnabled());  // no payment method yet

    chooseMethod(d, 1);
    EXPECT_TRUE(recordButton(d)->isEnabled());
    typeAmount(d, QStringLiteral("000"));
    EXPECT_FALSE(recordButton(d)->isEnabled());  // zero in any notation
    typeAmount(d, QStringLiteral("31250"));      // cents entry: 312.50, more than requested is fine
    EXPECT_TRUE(recordButton(d)->isEnabled());
    test::typeText(field(d, "DepositReferenceField")->lineEdit(), QStringLiteral("   "));
    field(d, "DepositNotesField")->textEdit()->setPlainText(QStringLiteral("  paid at the desk "));
    ASSERT_TRUE(test::click(test::findByName<InputBox>(
        test::findByName(d, QStringLiteral("DepositDateField")), QStringLiteral("InputBox"))));
    EXPECT_EQ(offered.first, QDate(2020, 1, 1));
    EXPECT_EQ(offered.second, QDate(2026, 3, 15));
    auto* exportBox = d->findChild<QCheckBox*>();
    ASSERT_TRUE(exportBox);
    EXPECT_TRUE(exportBox->isVisible());
    EXPECT_TRUE(exportBox->isChecked());

    ASSERT_TRUE(test::click(recordButton(d)));
    EXPECT_TRUE(QCoro::waitFor(std::move(result)));
    ASSERT_EQ(recorder_.received.size(), 1);
    const ManualQuoteDeposit& sent = recorder_.received[0];
    EXPECT_EQ(sent.quoteId, QStringLiteral("q1"));
    EXPECT_DOUBLE_EQ(sent.amount, 312.5);
    EXPECT_EQ(sent.paymentMethod, QStringLiteral("check"));
    EXPECT_EQ(sent.paymentDate, QDate(2026, 3, 2));
    EXPECT_TRUE(sent.exportToQuickBooks);
    EXPECT_EQ(sent.referenceNumber, std::nullopt);
    EXPECT_EQ(sent.notes, QStringLiteral("paid at the desk"));
}

TEST_F(ManualDepositTest, AFailedRecordKeepsEverythingAndNothingClosesTheDialogWhileItRuns) {
    QTimer gate;
    gate.setSingleShot(true);
    recorder_.gate = &gate;
    recorder_.failWith = QStringLiteral("Quote is closed");
    const ManualDepositRequest request{QStringLiteral("q1"), 80, QStringLiteral("USD")};
    const ManualDepositEnvironment environment;
    const RecordManualDepositDialog::Recorder recorder = recorder_.recorder();
    auto result = RecordManualDepositDialog::show(&window_, request, environment, recorder);
    RecordManualDepositDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->findChild<QCheckBox*>()->isVisible());  // no QuickBooks connection
    chooseMethod(d, 0);
    ASSERT_TRUE(test::click(recordButton(d)));
    EXPECT_TRUE(d->isSubmitting());
    EXPECT_FALSE(test::findByText<QPushButton>(d, QStringLiteral("Cancel"))->isEnabled());
    EXPECT_FALSE(field(d, "DepositAmountField")->lineEdit()->isEnabled());
    test::pressKey(d, Qt::Key_Escape);
    d->close();
    QApplication::processEvents();
    EXPECT_TRUE(d->isVisible());

    gate.start(0);
    ASSERT_TRUE(test::waitUntil([&] { return !d->isSubmitting(); }));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(field(d, "DepositAmountField")->lineEdit()->isEnabled());
    EXPECT_EQ(field(d, "DepositAmountField")->text(), QStringLiteral("80.00"));
    EXPECT_TRUE(recordButton(d)->isEnabled());
    ASSERT_TRUE(host_->current());
    EXPECT_FALSE(recorder_.received[0].exportToQuickBooks);

    ASSERT_TRUE(test::clickText(d, QStringLiteral("Cancel")));
    EXPECT_FALSE(QCoro::waitFor(std::move(result)));
    EXPECT_EQ(recorder_.received.size(), 1);
}

TEST_F(ManualDepositTest, PrefilledAmountUsesTheQuoteCurrencyMarksAndTheHintTheUsersCurrency) {
    struct Row {
        const char* currency;
        double amount;
        const char* shown;
        const char* requested;  // the hint's amount; none for a request of 0
    };
    const Row rows[] = {{"USD", 1234.5, "1,234.50", "$1,234.50"},
                        {"BRL", 1234.56, "1.234,56", "$1,234.56"},
                        {"USD", 0, "0.00", nullptr}};
    for (const Row& row : rows) {
        RecordManualDepositDialog d({QStringLiteral("q"), row.amount, QString::fromLatin1(row.currency)}, {},
                                    {}, &window_);
        d.setVisible(true);
        EXPECT_EQ(field(&d, "DepositAmountField")->text(), QString::fromLatin1(row.shown)) << row.currency;
        const bool hint =
            test::findByText(&d, QStringLiteral("Requested deposit: %1. Adjust if the client paid a "
                                                "different amount.")
                                     .arg(QString::fromLatin1(row.requested))) != nullptr;
        EXPECT_EQ(hint, row.requested != nullptr) << row.currency;
        EXPECT_TRUE(test::findByText(&d, QStringLiteral("$ ")));  // the user's currency prefix
        d.setVisible(false);
    }
}

}  // namespace
}  // namespace hm
