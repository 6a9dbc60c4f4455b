#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <tuple>
#include <utility>

#include "core/state/circular_dependency_error.h"
#include "core/state/family.h"
#include "state_test_helpers.h"
#include "support/qt_print.h"

namespace hm::state {
namespace {

// A screen-local record, as features keep them in anonymous namespaces.
struct ClientRow {
    qint64 id = 0;
    QString name;
    bool operator==(const ClientRow&) const = default;
};

TEST(Family, SameArgumentGivesTheSameProviderAndState) {
    int builds = 0;
    ProviderFamily<QString, int> label([&](Ref&, const int& id) {
        ++builds;
        return QStringLiteral("client %1").arg(id);
    });
    ProviderContainer container;
    EXPECT_TRUE(label(1) == label(1));
    EXPECT_FALSE(label(1) == label(2));
    EXPECT_EQ(container.read(label(1)), QStringLiteral("client 1"));
    EXPECT_EQ(container.read(label(1)), QStringLiteral("client 1"));
    EXPECT_EQ(container.read(label(2)), QStringLiteral("client 2"));
    EXPECT_EQ(builds, 2);

    // Copies of a family share their members.
    const auto copy = label;
    EXPECT_TRUE(copy(2) == label(2));
}

TEST(Family, CompositeAndTextArguments) {
    ProviderFamily<QString, std::pair<QString, int>> page([](Ref&, const std::pair<QString, int>& key) {
        return QStringLiteral("%1/%2").arg(key.first).arg(key.second);
    });
    ProviderFamily<qint64, std::tuple<qint64, QString, int>> keyed(
        [](Ref&, const std::tuple<qint64, QString, int>& key) {
            return std::get<0>(key) + std::get<2>(key);
        });
    ProviderContainer container;
    EXPECT_TRUE(page({QStringLiteral("clients"), 2}) == page({QStringLiteral("clients"), 2}));
    EXPECT_FALSE(page({QStringLiteral("clients"), 2}) == page({QStringLiteral("quotes"), 2}));
    EXPECT_EQ(container.read(page({QStringLiteral("quotes"), 3})), QStringLiteral("quotes/3"));
    const std::tuple<qint64, QString, int> key{5000000000LL, QStringLiteral("x"), 1};
    EXPECT_TRUE(keyed(key) == keyed(key));
    EXPECT_EQ(container.read(keyed(key)), 5000000001LL);
}

TEST(Family, MemberNamesCarryTheArgument) {
    ProviderFamily<int, int> looping([](Ref&, const int&) { return 0; }, {.name = QStringLiteral("detail")});
    ProviderFamily<int, int> selfWatching(
        [&](Ref& ref, const int& id) -> int { return ref.watch(selfWatching(id)); },
        {.name = QStringLiteral("detail")});
    EXPECT_EQ(looping(42).name(), QStringLiteral("detail(42)"));
    ProviderContainer container;
    try {
        container.read(selfWatching(7));
        FAIL() << "expected a circular dependency";
    } catch (const CircularDependencyError& e) {
        EXPECT_STREQ(e.what(), "Circular dependency: detail(7) -> detail(7)");
    }
    ProviderFamily<int, std::pair<QString, int>> unnamed(
        [](Ref&, const std::pair<QString, int>&) { return 0; });
    EXPECT_TRUE(unnamed({QStringLiteral("a"), 1}).name().startsWith(QStringLiteral("family#")));
    EXPECT_TRUE(unnamed({QStringLiteral("a"), 1}).name().endsWith(QStringLiteral("(a, 1)")));
}

TEST(Family, FutureMembersLoadTheirOwnArgument) {
    FutureProviderFamily<ClientRow, qint64> client([](Ref&, const qint64& id) -> QCoro::Task<ClientRow> {
        co_return ClientRow{id, QStringLiteral("Client %1").arg(id)};
    });
    ProviderContainer container;
    EXPECT_EQ(container.read(client(7)).value(), (ClientRow{7, QStringLiteral("Client 7")}));
    EXPECT_EQ(container.read(client(8)).value().name, QStringLiteral("Client 8"));
}

class Draft : public Notifier<QString> {
public:
    explicit Draft(QString id) : m_id(std::move(id)) {}
    QString build(Ref&) override { return QStringLiteral("draft of ") + m_id; }
    void edit(const QString& text) { setState(text); }

private:
    QString m_id;
};

TEST(Family, NotifierMembersAreBuiltFromTheArgumentAndKeptApart) {
    NotifierProviderFamily<Draft, QString> draft({.autoDispose = true});
    ProviderContainer container;
    auto quote = container.listen(draft(QStringLiteral("Q-1")), [](const QString&) {});
    EXPECT_EQ(container.read(draft(QStringLiteral("Q-1"))), QStringLiteral("draft of Q-1"));
    container.notifier(draft(QStringLiteral("Q-1")))->edit(QStringLiteral("changed"));
    EXPECT_EQ(container.read(draft(QStringLiteral("Q-1"))), QStringLiteral("changed"));
    EXPECT_EQ(container.read(draft(QStringLiteral("Q-2"))), QStringLiteral("draft of Q-2"));

    testing::finishTurn();  // the family's autoDispose flag holds for every member
    EXPECT_TRUE(container.exists(draft(QStringLiteral("Q-1"))));
    EXPECT_FALSE(container.exists(draft(QStringLiteral("Q-2"))));
}

}  // namespace
}  // namespace hm::state
