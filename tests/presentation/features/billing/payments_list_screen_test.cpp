#include "data/state/billing/billing_fixture.h"

#include <QLabel>

#include "data/state/billing/payments_filter_notifier.h"
#include "presentation/features/billing/payments_list_screen.h"
#include "presentation/shared/state/screen_view_preferences.h"

namespace hm {
namespace {

using test::Answer;

class PaymentsListScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        container->notifier(paymentsFilterProvider)->clearAll();
        QJsonArray rows;
        for (const auto& [id, amount] :
             std::vector<std::pair<QString, double>>{{"p1", 1250}, {"p2", 80}, {"p3", 50}})
            rows.append(test::paymentJson(id, amount));
        backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", rows}}));
        backend->on("GET", "/api/v1/payments/stats",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"total_amount", "1380.00"},
                                                                  {"total_payments", 3},
                                                                  {"pending_payments", 0}}}}));
        hooks.push = [this](const QString& location, std::function<void()>) { pushed << location; };
        hooks.may = [this](const QString& permission) { return permissions.contains(permission); };
        hooks.confirmDelete = [](QWidget*, QString, QString) -> QCoro::Task<bool> { co_return true; };
    }
    std::unique_ptr<PaymentsListScreen> open(std::optional<QString> status = std::nullopt) {
        auto screen = std::make_unique<PaymentsListScreen>(*container, std::move(status), hooks);
        screen->resize(1200, 800);
        screen->show();
        return screen;
    }
    bool waitForShown(PaymentsListScreen& screen, int count) {
        return QTest::qWaitFor([&] { return screen.shownPayments().size() == count; }, 5000);
    }

    BillingListHooks hooks;
    QStringList permissions;
    QStringList pushed;
};

TEST_F(PaymentsListScreenTest, TheRoutesStatusReachesTheBackendAndTheSearchReadsAmounts) {
    auto screen = open(QStringLiteral("failed"));
    ASSERT_TRUE(waitForShown(*screen, 3));
    EXPECT_EQ(lastTo("GET", "/api/v1/payments").queryValue(QStringLiteral("status")),
              QStringLiteral("failed"));
    container->notifier(paymentsFilterProvider)->setSearch(QStringLiteral("50.0"));
    EXPECT_EQ(screen->shownPayments().size(), 2) << "1250.00 and 50.00";
    bool figures = false;
    for (auto* item : screen->findChildren<QWidget*>())
        figures = figures || item->accessibleName().contains(QStringLiteral("1,380.00"));
    EXPECT_TRUE(figures) << "the received total is read from its text";
}

TEST_F(PaymentsListScreenTest, DeletingPaymentsNeedsTheRefundRight) {
    backend->on("DELETE", "/api/v1/payments/p1", Answer::empty());
    QCoro::waitFor(container->notifier(screenViewPreferencesProvider)
                       ->setListMode(ListViewScreen::payments, ListViewMode::table));
    auto screen = open();
    ASSERT_TRUE(waitForShown(*screen, 3));
    screen->setChecked(QStringLiteral("p1"), true);
    QCoro::waitFor(screen->deleteSelected());
    EXPECT_EQ(requestCount("DELETE", "/api/v1/payments/p1"), 0)
        << "nothing is deleted without the refund right";

    permissions << QStringLiteral("payments.refund");
    QCoro::waitFor(screen->deleteSelected());
    EXPECT_EQ(requestCount("DELETE", "/api/v1/payments/p1"), 1);
    EXPECT_FALSE(screen->isSelectionMode());
    const QString shots = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (!shots.isEmpty()) screen->grab().save(shots + QStringLiteral("/payments-en-table.png"));
}

}  // namespace
}  // namespace hm
