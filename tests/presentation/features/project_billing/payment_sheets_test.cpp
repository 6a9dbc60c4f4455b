#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTimer>

#include "data/state/billing/billing_fixture.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/client_sections/section_test_support.h"
#include "presentation/features/project_billing/project_payment_detail_sheet.h"
#include "presentation/features/project_billing/record_project_payment_sheet.h"
#include "presentation/features/project_billing/request_project_payment_sheet.h"
#include "presentation/shared/state/financial_visibility.h"

namespace hm {
namespace {

using test::Answer;

class ProjectPaymentSheetsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend->on("GET", "/api/v1/payment-methods",
                    Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "1"},
                                                                             {"company_id", "co1"},
                                                                             {"name", "Check"},
                                                                             {"sequence", 1},
                                                                             {"is_active", true}}}}}));
        backend->on("POST", "/api/v1/payments",
                    Answer::json(QJsonObject{{"data", test::paymentJson("p9")}}, 201));
        for (const char* path : {"/api/v1/payments", "/api/v1/invoices", "/api/v1/quotes"})
            backend->on("GET", QString::fromLatin1(path), Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }
    static PaymentMethod checkMethod() {
        PaymentMethod method;
        method.id = QStringLiteral("1");
        method.name = QStringLiteral("Check");
        return method;
    }
    template <class F>
    static void run(F&& task) {
        QCoro::waitFor([](F inner) -> QCoro::Task<> {
            try {
                co_await inner();
            } catch (...) {
            }
        }(std::forward<F>(task)));
    }

    test::SectionHost host{900, 900};
};

TEST_F(ProjectPaymentSheetsTest, RecordingFromAnInvoicePlaceholder) {
    RecordProjectPaymentSheet sheet(
        *container,
        {QStringLiteral("23"), QStringLiteral("Dana"), QStringLiteral("i2"), 1234.5, std::nullopt},
        PaymentScreenHooks{}, nullptr, &host.window);
    EXPECT_EQ(sheet.amountField()->text(), QStringLiteral("1,234.50")) << "the field's own currency marks";
    run([&] { return sheet.submit(); });
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0) << "no method chosen";
    sheet.chooseMethod(checkMethod());
    sheet.setPaymentDate(QDate(2024, 3, 3));
    run([&] { return sheet.submit(); });
    ASSERT_EQ(requestCount("POST", "/api/v1/payments"), 1);
    const QJsonObject body = test::sentBody(lastTo("POST", "/api/v1/payments"));
    EXPECT_EQ(body, (QJsonObject{{"amount", 1234.5},
                                 {"payment_method", "Check"},
                                 {"payment_date", "2024-03-03"},
                                 {"project_id", "23"},
                                 {"invoice_id", "i2"},
                                 {"status", "completed"}}));
}

TEST_F(ProjectPaymentSheetsTest, RecordingRefusesAMissingOrZeroAmount) {
    RecordProjectPaymentSheet sheet(*container,
                                    {QStringLiteral("23"), {}, std::nullopt, 0.0, QStringLiteral("q2")},
                                    PaymentScreenHooks{}, nullptr, &host.window);
    EXPECT_EQ(sheet.amountField()->text(), QString()) << "no proposal of 0";
    sheet.chooseMethod(checkMethod());
    for (const QString& entry : {QString(), QStringLiteral("0.00")}) {
        sheet.amountField()->setText(entry);
        run([&] { return sheet.submit(); });
    }
    EXPECT_EQ(requestCount("POST", "/api/v1/payments"), 0);
    sheet.amountField()->setText(QStringLiteral("80.00"));
    run([&] { return sheet.submit(); });
    ASSERT_EQ(requestCount("POST", "/api/v1/payments"), 1);
    EXPECT_EQ(test::sentBody(lastTo("POST", "/api/v1/payments")).value("quote_id").toString(),
              QStringLiteral("q2"));
}

TEST_F(ProjectPaymentSheetsTest, EditingCannotTurnAnEmptiedAmountIntoZero) {
    Payment payment;
    payment.id = QStringLiteral("p1");
    payment.projectId = QStringLiteral("23");
    payment.amount = 100;
    payment.status = PaymentStatus::completed;
    backend->on("PUT", "/api/v1/payments/:id", Answer::json(QJsonObject{{"data", test::paymentJson("p1")}}));
    ProjectPaymentDetailSheet sheet(*container, payment, PaymentDetailHooks{}, nullptr, &host.window);
    // The shell's dialog: its amount field with the user's entry, then Save.
    sheet.setAskEdit([](QWidget* context, const Payment& shown,
                        QString code) -> QCoro::Task<std::optional<ProjectPaymentDetailSheet::EditEntry>> {
        auto ask = ProjectPaymentDetailSheet::askEditDialog(context, shown, code, PaymentScreenHooks{});
        co_return co_await std::move(ask);
    });
    bool emptiedRefused = false;
    QTimer::singleShot(50, [&] {
        auto* dialog = host.window.findChild<QDialog*>(QStringLiteral("projectPaymentEditDialog"));
        if (!dialog) return;
        auto* amount = dialog->findChild<AppFormField*>(QStringLiteral("projectPaymentEditAmount"));
        amount->setText(QString());
        test::clickText(dialog, QStringLiteral("Save"));
        emptiedRefused = dialog->isVisible();
        amount->setText(QStringLiteral("90.00"));
        test::clickText(dialog, QStringLiteral("Save"));
    });
    run([&] { return sheet.run(PaymentSheetAction::edit); });
    EXPECT_TRUE(emptiedRefused) << "the dialog stays open with a field error";
    ASSERT_EQ(requestCount("PUT", "/api/v1/payments/p1"), 1);
    EXPECT_EQ(test::sentBody(lastTo("PUT", "/api/v1/payments/p1")).value("amount").toDouble(), 90.0);
}

TEST_F(ProjectPaymentSheetsTest, DeletingNamesTheAmountOnlyWhenMoneyShows) {
    Payment payment;
    payment.id = QStringLiteral("p1");
    payment.amount = 100;
    payment.status = PaymentStatus::completed;
    QStringList asked;
    PaymentDetailHooks hooks;
    hooks.confirmDelete = [&asked](QWidget*, QString amount,
                                   std::optional<QString>) -> QCoro::Task<std::optional<bool>> {
        asked << amount;
        co_return std::nullopt;
    };
    ProjectPaymentDetailSheet shown(*container, payment, hooks, nullptr, &host.window);
    run([&] { return shown.run(PaymentSheetAction::remove); });
    const auto visibility = container->notifier(financialVisibilityProvider);
    QTest::qWait(20);
    visibility->setState(false);
    ProjectPaymentDetailSheet hidden(*container, payment, hooks, nullptr, &host.window);
    run([&] { return hidden.run(PaymentSheetAction::remove); });
    EXPECT_EQ(asked, (QStringList{"$100.00", "***"}));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/payments/p1"), 0) << "cancelling sends nothing";
}

TEST_F(ProjectPaymentSheetsTest, PaymentLinkAnswers) {
    struct Case {
        const char* name;
        QJsonObject answer;
        bool dialog;
        bool emailSent;
    };
    const Case cases[] = {
        {"a link opens the result",
         {{"pay_link", "https://pay.example/x"}, {"email_sent", false}},
         true,
         false},
        {"e-mailed without a link", {{"email_sent", true}}, false, true},
        {"neither", {}, false, false},
    };
    for (const Case& c : cases) {
        backend->on("POST", "/api/v1/projects/:id/send-payment-link",
                    Answer::json(QJsonObject{{"data", c.answer}}));
        const int before = requestCount("POST", "/api/v1/projects/23/send-payment-link");
        RequestProjectPaymentSheet sheet(*container, QStringLiteral("23"), QString(), QStringLiteral("Dana"),
                                         nullptr, &host.window);
        QStringList shown;
        sheet.setShowLink([&shown](QWidget*, QString, bool emailSent, QString link) {
            shown << link + (emailSent ? QStringLiteral(" sent") : QString());
        });
        sheet.amountField()->setText(QStringLiteral("0.00"));
        run([&] { return sheet.sendPaymentLink(); });
        EXPECT_EQ(requestCount("POST", "/api/v1/projects/23/send-payment-link"), before) << "0 is refused";
        sheet.amountField()->setText(QStringLiteral("150.00"));
        sheet.descriptionField()->setText(QStringLiteral("   "));
        run([&] { return sheet.sendPaymentLink(); });
        ASSERT_EQ(requestCount("POST", "/api/v1/projects/23/send-payment-link"), before + 1) << c.name;
        EXPECT_EQ(test::sentBody(lastTo("POST", "/api/v1/projects/23/send-payment-link")),
                  (QJsonObject{{"amount", 150.0}}))
            << "blank description left out";
        EXPECT_EQ(shown.size(), c.dialog ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace hm
