#include "presentation/features/project_estimate/project_estimate_detail_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject estimateRecord(const QJsonObject& extra = {}) {
    QJsonObject object{
        {"id", "e1234567890"},
        {"project_id", "p1"},
        {"status", "sent"},
        {"currency", "USD"},
        {"subtotal", 112.5},
        {"tax", 0},
        {"total", 112.5},
        {"notes", "Gate code 1234"},
        {"valid_until", "2026-04-01T12:00:00Z"},
        {"line_items",
         QJsonArray{
             QJsonObject{{"unit_price", "12.50"}},
             QJsonObject{{"description", "Pavers"}, {"quantity", 2}, {"unit_price", 50}, {"total", 0}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

TEST(ProjectEstimateLines, AmountsTakeANumericTotalElseQuantityTimesPrice) {
    const struct {
        const char* line;
        double unitPrice;
        double total;
    } cases[] = {
        {R"({"unit_price": "12.50"})", 12.5, 12.5},
        {R"({"quantity": 3, "unit_price": 2})", 2, 6},
        {R"({"quantity": 3, "unit_price": 2, "total": 0})", 2, 0},
        {R"({"total": "7.25"})", 0, 7.25},
        {R"({"unit_price": "x"})", 0, 0},
    };
    for (const auto& c : cases) {
        const Json line = Json::parse(c.line);
        EXPECT_DOUBLE_EQ(ProjectEstimateDetailScreen::lineUnitPrice(line), c.unitPrice) << c.line;
        EXPECT_DOUBLE_EQ(ProjectEstimateDetailScreen::lineTotal(line), c.total) << c.line;
    }
    ProjectEstimate estimate;
    estimate.id = QStringLiteral("abcdef123456");
    EXPECT_EQ(ProjectEstimateDetailScreen::titleOf(estimate), QStringLiteral("abcdef12"));
    estimate.number = QStringLiteral("E-7");
    EXPECT_EQ(ProjectEstimateDetailScreen::titleOf(estimate), QStringLiteral("E-7"));
}

class ProjectEstimateScreenTest : public test::CrmStateTest {
protected:
    std::unique_ptr<ProjectEstimateDetailScreen> open() {
        ProjectEstimateServices services;
        services.leave = [this] { ++left; };
        services.confirmDelete = [](QWidget*, QString, QString) -> QCoro::Task<std::optional<bool>> {
            co_return true;
        };
        services.pickDate = [this](QWidget*, QDate, QDate, QDate) { return picked; };
        services.editNotes = [this](QWidget*, QString) -> QCoro::Task<std::optional<QString>> {
            co_return notes;
        };
        services.askPayment = [this](QWidget*,
                                     ProjectEstimate) -> QCoro::Task<std::optional<EstimatePaymentEntry>> {
            co_return payment;
        };
        services.today = [] { return QDate(2026, 3, 10); };
        auto screen = std::make_unique<ProjectEstimateDetailScreen>(*container, QStringLiteral("e1234567890"),
                                                                    std::nullopt, services);
        screen->resize(900, 800);
        screen->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->estimate().has_value(); }, 5000));
        return screen;
    }
    int left = 0;
    std::optional<QDate> picked;
    std::optional<QString> notes;
    std::optional<EstimatePaymentEntry> payment;
};

TEST_F(ProjectEstimateScreenTest, ActionsSendTheirRequestsAndUnchangedEditsSendNothing) {
    backend->on("GET", "/api/v1/project-estimates/:id",
                Answer::json(QJsonObject{{"data", estimateRecord()}}));
    backend->on("POST", "/api/v1/project-estimates/:id/send",
                Answer::json(QJsonObject{{"data", estimateRecord()}}));
    backend->on("PUT", "/api/v1/project-estimates/:id",
                Answer::json(QJsonObject{{"data", estimateRecord()}}));
    backend->on("POST", "/api/v1/project-estimates/:id/payments", Answer::empty());
    backend->on("DELETE", "/api/v1/project-estimates/:id", Answer::empty());
    auto screen = open();
    EXPECT_TRUE(test::waitUntil([&] { return test::findByText(screen.get(), QStringLiteral("e1234567")); }));
    EXPECT_TRUE(test::findByText(screen.get(), QStringLiteral("1 × $12.50")));

    test::taskFailure(screen->runAction(QStringLiteral("send")));
    EXPECT_EQ(requestCount("POST", "/api/v1/project-estimates/:id/send"), 1);

    notes = QStringLiteral("  Gate code 1234 ");
    test::taskFailure(screen->editNotes());
    picked = QDate(2026, 4, 1);
    test::taskFailure(screen->editValidUntil());
    EXPECT_EQ(requestCount("PUT", "/api/v1/project-estimates/:id"), 0);
    picked = QDate(2026, 4, 15);
    test::taskFailure(screen->editValidUntil());
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("PUT", "/api/v1/project-estimates/:id").body).object(),
              (QJsonObject{{"valid_until", "2026-04-15"}}));

    payment = EstimatePaymentEntry{0, QStringLiteral("cash"), QString()};
    test::taskFailure(screen->runAction(QStringLiteral("payment")));
    payment = EstimatePaymentEntry{40, QStringLiteral("cash"), QStringLiteral(" R-9 ")};
    test::taskFailure(screen->runAction(QStringLiteral("payment")));
    ASSERT_EQ(requestCount("POST", "/api/v1/project-estimates/:id/payments"), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(lastTo("POST", "/api/v1/project-estimates/:id/payments").body).object();
    EXPECT_EQ(body.value("payment_date").toString(), QStringLiteral("2026-03-10"));
    EXPECT_EQ(body.value("reference_number").toString(), QStringLiteral("R-9"));

    test::taskFailure(screen->runAction(QStringLiteral("delete")));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/project-estimates/:id"), 1);
    EXPECT_EQ(left, 1);
}

TEST_F(ProjectEstimateScreenTest, AConvertedEstimateCannotBeDeletedOrEdited) {
    backend->on("GET", "/api/v1/project-estimates/:id",
                Answer::json(QJsonObject{{"data", estimateRecord({{"status", "converted"}})}}));
    auto screen = open();
    notes = QStringLiteral("new");
    test::taskFailure(screen->editNotes());
    test::taskFailure(screen->runAction(QStringLiteral("delete")));
    EXPECT_EQ(requestCount("PUT", "/api/v1/project-estimates/:id"), 0);
    EXPECT_EQ(requestCount("DELETE", "/api/v1/project-estimates/:id"), 0);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace hm
