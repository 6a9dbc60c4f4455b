#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/datasources/project_inventory_items_provider.h"
#include "presentation/common/cards/back_office_section_header.h"
#include "presentation/common/cards/customer_supplied_badge.h"
#include "presentation/common/cards/notification_settings_section_header.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/theme/app_theme.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QByteArray inventory(std::initializer_list<const char*> statuses) {
    QByteArray items;
    int id = 0;
    for (const char* status : statuses) {
        if (!items.isEmpty()) items += ',';
        items +=
            QStringLiteral(R"({"id": "i%1", "name": "Tile", "status": "%2"})").arg(++id).arg(status).toUtf8();
    }
    return "{\"data\": [" + items + "]}";
}

void settle(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The job's material lines come from the build's backend address, so the fake backend stands there.
class CustomerSuppliedBadgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppTheme::apply(AppTheme::lightTheme());
        SecureStorageService::instance().setBackend(std::make_shared<test::InMemorySecureStoreForTests>());
        backend = std::make_unique<test::FakeBackend>(QHostAddress::LocalHost,
                                                      quint16(QUrl(QStringLiteral(HM_BACKEND_URL)).port()));
        if (!backend->isListening()) GTEST_SKIP() << "backend port busy";
    }
    std::unique_ptr<test::FakeBackend> backend;
};

TEST_F(CustomerSuppliedBadgeTest, AppearsOnlyWhenALineIsSuppliedByTheCustomer) {
    const QString path = QStringLiteral("/api/v1/projects/p1/inventory-items");
    const struct {
        const char* what;
        Answer answer;
        bool shown;
    } cases[] = {
        {"every line still to order", Answer::rawJson(inventory({"need_to_order", "need_to_order"})), false},
        {"no lines", Answer::rawJson(inventory({})), false},
        {"loading failed", Answer::error(500, QStringLiteral("down")), false},
        {"one line by the client", Answer::rawJson(inventory({"need_to_order", "by_client"})), true},
    };
    for (const auto& c : cases) {
        backend->on("GET", path, c.answer);
        backend->clearRequests();
        state::ProviderContainer container;
        CustomerSuppliedBadge badge(container, QStringLiteral("p1"), BadgeSize::small);
        EXPECT_FALSE(badge.isVisibleTo(nullptr)) << c.what << ": nothing while loading";
        settle([&] {
            return !container.read(projectInventoryItemsProvider()(QStringLiteral("p1"))).isLoading();
        });
        QApplication::processEvents();
        EXPECT_EQ(badge.badge() != nullptr, c.shown) << c.what;
        EXPECT_EQ(!badge.isHidden(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_NE(test::findByText(&badge, QStringLiteral("Customer-supplied")), nullptr) << c.what;
        }
    }
}

TEST_F(CustomerSuppliedBadgeTest, FollowsTheJobsLinesAndNeedsAJob) {
    const QString path = QStringLiteral("/api/v1/projects/p2/inventory-items");
    backend->on("GET", path, Answer::rawJson(inventory({"need_to_order"})));
    state::ProviderContainer container;
    CustomerSuppliedBadge badge(container, QStringLiteral("p2"), BadgeSize::medium);
    settle([&] { return backend->requestsTo("GET", path).size() == 1; });
    QApplication::processEvents();
    EXPECT_EQ(badge.badge(), nullptr);

    backend->on("GET", path, Answer::rawJson(inventory({"by_client"})));
    container.invalidate(projectInventoryItemsProvider()(QStringLiteral("p2")));
    settle([&] { return badge.badge() != nullptr; });
    EXPECT_NE(badge.badge(), nullptr);

    CustomerSuppliedBadge none(container, QString(), BadgeSize::small);
    QApplication::processEvents();
    EXPECT_EQ(none.badge(), nullptr);
    EXPECT_TRUE(none.isHidden());
    EXPECT_EQ(backend->requestsTo("GET", path).size(), 2);
}

TEST(SectionHeaders, BackOfficeCountPillOnlyAboveZero) {
    AppTheme::apply(AppTheme::lightTheme());
    const struct {
        int count;
        const char* pill;
    } cases[] = {{0, nullptr}, {-2, nullptr}, {1, "1"}, {128, "128"}};
    for (const auto& c : cases) {
        BackOfficeSectionHeader header(Glyph::supportAgent, QStringLiteral("<b>Tickets</b>"), c.count);
        auto* title = header.findChild<QLabel*>(QStringLiteral("BackOfficeSectionHeaderTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->textFormat(), Qt::PlainText);
        auto* pill = header.findChild<QLabel*>(QStringLiteral("BackOfficeSectionHeaderCount"));
        EXPECT_EQ(pill != nullptr, c.pill != nullptr) << c.count;
        if (pill) {
            EXPECT_EQ(pill->text(), QString::fromLatin1(c.pill));
        }
    }
}

TEST(SectionHeaders, NotificationSettingsTitleIsMutedAndPadded) {
    AppTheme::apply(AppTheme::lightTheme());
    NotificationSettingsSectionHeader header(QStringLiteral("Messages"));
    EXPECT_EQ(header.layout()->contentsMargins(), QMargins(16, 20, 16, 8));
    auto* title = header.findChild<QLabel*>(QStringLiteral("NotificationSettingsSectionHeaderTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), AppTheme::current().scheme.onSurfaceVariant);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
}

// With HM_SHOWCASE_DIR set the headers and the badge are saved as PNGs in both themes for a visual check.
TEST_F(CustomerSuppliedBadgeTest, ShowcaseInBothThemes) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HM_SHOWCASE_DIR not set";
    backend->on("GET", "/api/v1/projects/p3/inventory-items", Answer::rawJson(inventory({"by_client"})));
    for (Brightness brightness : {Brightness::light, Brightness::dark}) {
        AppTheme::apply(brightness == Brightness::dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        state::ProviderContainer container;
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, AppTheme::current().scheme.surface);
        window.setPalette(palette);
        window.resize(420, 260);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(
            new BackOfficeSectionHeader(Glyph::supportAgent, QStringLiteral("Support tickets"), 7));
        column->addWidget(
            new BackOfficeSectionHeader(Glyph::archive, QStringLiteral("Archived companies"), 0));
        column->addWidget(new NotificationSettingsSectionHeader(QStringLiteral("Messages")));
        auto* badgeRow = new QHBoxLayout;
        badgeRow->addWidget(new CustomerSuppliedBadge(container, QStringLiteral("p3"), BadgeSize::small));
        badgeRow->addWidget(new CustomerSuppliedBadge(container, QStringLiteral("p3"), BadgeSize::large));
        badgeRow->addStretch();
        column->addLayout(badgeRow);
        column->addStretch();
        window.show();
        settle([&] { return window.findChildren<StatusBadge*>().size() == 2; });
        QApplication::processEvents();
        QDir().mkpath(dir);
        window.grab().save(
            QDir(dir).filePath(brightness == Brightness::dark ? "headers_dark.png" : "headers_light.png"));
    }
    AppTheme::apply(AppTheme::lightTheme());
}

}  // namespace
}  // namespace hm
