#include "data/state/crm/crm_state_fixture.h"

#include <QJsonDocument>
#include <QPushButton>

#include "presentation/common/cards/info_chip.h"
#include "presentation/features/contracts/contract_detail_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject contractJson(const QJsonObject& extra) {
    QJsonObject json{{"id", "k1"},
                     {"project_id", "j1"},
                     {"client_id", "c1"},
                     {"title", "Deck contract"},
                     {"body_html", "<p>Terms</p>"},
                     {"client", QJsonObject{{"name", "Ann"}, {"email", "ann@x.io"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) json.insert(it.key(), it.value());
    return json;
}

TEST(ContractDetailScreen, WritesColoursAsSixHexDigits) {
    EXPECT_EQ(ContractDetailScreen::colorToHex(Qt::white), "#ffffff");
    EXPECT_EQ(ContractDetailScreen::colorToHex(QColor(0x12, 0x0a, 0xbc, 0x40)), "#120abc");
    const QString page =
        ContractDetailScreen::contractDocument("<p>x</p>", Qt::black, QColor(0xcc, 0xcc, 0xcc));
    EXPECT_TRUE(page.contains("color: #000000"));
    EXPECT_TRUE(page.contains("border: 1px solid #cccccc"));
    EXPECT_TRUE(page.endsWith("<body><p>x</p></body></html>"));
}

class ContractScreenTest : public test::CrmStateTest {
protected:
    std::unique_ptr<ContractDetailScreen> open(const QJsonObject& extra, int width = 1000,
                                               ContractDetailScreen::Hooks hooks = {}) {
        backend->on("GET", "/api/v1/contracts/:id", Answer::json(QJsonObject{{"data", contractJson(extra)}}));
        auto screen = std::make_unique<ContractDetailScreen>(*container, "k1", std::move(hooks));
        screen->resize(width, 800);
        screen->show();
        EXPECT_TRUE(
            test::waitUntil([&] { return screen->findChild<InfoChip*>("contractStatusBadge") != nullptr; }));
        return screen;
    }
};

TEST_F(ContractScreenTest, StatusDecidesTheBadgeAndTheActions) {
    const struct {
        const char* status;
        const char* badge;
        bool send;
        bool resend;
    } cases[] = {{"draft", "Draft", true, false},      {"sent", "Sent", false, true},
                 {"viewed", "Viewed", false, true},    {"signed", "Signed", false, false},
                 {"expired", "Expired", false, false}, {"on_hold", "on_hold", false, false}};
    for (const auto& c : cases) {
        auto screen = open({{"status", c.status}});
        EXPECT_TRUE(test::findByText(screen.get(), c.badge)) << c.status;
        EXPECT_EQ(screen->findChild<QPushButton*>("contract-send") != nullptr, c.send) << c.status;
        EXPECT_EQ(screen->findChild<QPushButton*>("contract-resend") != nullptr, c.resend) << c.status;
        EXPECT_TRUE(screen->findChild<QPushButton*>("contract-delete")) << c.status;
    }
}

TEST_F(ContractScreenTest, TitleLinesAndTheSignatureCardFollowTheRecord) {
    auto numbered =
        open({{"number", "CT-7"}, {"signed_at", "2026-05-02T14:30:00Z"}, {"signed_by_name", "Ann"}});
    EXPECT_TRUE(test::findByText(numbered.get(), "CT-7"));
    EXPECT_TRUE(test::findByText(numbered.get(), "Deck contract"));
    EXPECT_TRUE(numbered->findChild<QWidget*>("signatureCard"));
    auto plain = open({{"title", ""}, {"number", "CT-8"}});
    EXPECT_FALSE(plain->findChild<QWidget*>("contractSubtitle"));
    EXPECT_FALSE(plain->findChild<QWidget*>("signatureCard"));
}

TEST_F(ContractScreenTest, TwoPanesFromNineHundredPixels) {
    EXPECT_FALSE(open({}, 899)->isTwoPane());
    EXPECT_TRUE(open({}, 900)->isTwoPane());
}

TEST_F(ContractScreenTest, SendingWithAnEmptyAddressSendsNoEmailAndReloadsTheContract) {
    backend->on("POST", "/api/v1/contracts/:id/send", Answer::empty());
    ContractDetailScreen::Hooks hooks;
    hooks.askRecipient = [](QWidget*, bool, const Contract&) -> QCoro::Task<std::optional<QString>> {
        co_return QString();
    };
    auto screen = open({{"status", "draft"}}, 1000, hooks);
    test::click(screen->findChild<QPushButton*>("contract-send"));
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("POST", "/api/v1/contracts/k1/send") == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("POST", "/api/v1/contracts/k1/send").body).object(),
              QJsonObject{});
    EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/contracts/k1") == 2; }));
}

}  // namespace
}  // namespace hm
