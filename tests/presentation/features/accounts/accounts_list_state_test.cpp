#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "presentation/features/accounts/accounts_list_state.h"

namespace hm {
namespace {

Account account(const QString& id, std::optional<QString> type, std::optional<QString> status,
                std::optional<QString> phone = std::nullopt, std::optional<QString> taxId = std::nullopt,
                std::optional<QString> city = std::nullopt, std::optional<QString> email = std::nullopt) {
    Account a;
    a.id = id;
    a.name = id;
    a.type = std::move(type);
    a.status = std::move(status);
    a.phone = std::move(phone);
    a.taxId = std::move(taxId);
    a.city = std::move(city);
    a.email = std::move(email);
    return a;
}

QList<Account> sampleAccounts() {
    return {account("Acme Builders", "builder", "active", "5551234567", "TX-99", "Austin", "ops@acme.com"),
            account("Birch Dealers", "dealer", "inactive", std::nullopt, std::nullopt, "Boston"),
            account("Cedar Co", "custom_slug", std::nullopt, "(555) 123"),
            account("Dune Designs", std::nullopt, "archived")};
}

TEST(AccountsListState, FiltersByTypeStatusAndSearchInTheBackendsOrder) {
    const struct {
        const char* what;
        std::optional<QString> type;
        std::optional<QString> status;
        QString query;
        QStringList shown;
    } cases[] = {
        {"nothing set", {}, {}, "", {"Acme Builders", "Birch Dealers", "Cedar Co", "Dune Designs"}},
        {"type", "dealer", {}, "", {"Birch Dealers"}},
        {"status active", {}, "active", "", {"Acme Builders"}},
        {"an unknown status passes neither chip", {}, "inactive", "", {"Birch Dealers"}},
        {"tax id, any case", {}, {}, "tx-9", {"Acme Builders"}},
        {"city, any case", {}, {}, "BOSTON", {"Birch Dealers"}},
        {"e-mail", {}, {}, "OPS@", {"Acme Builders"}},
        {"phone only as stored", {}, {}, "(555) 123", {"Cedar Co"}},
        {"display format does not find plain digits", {}, {}, "(555) 1234", {}},
        {"query is not trimmed", {}, {}, "co ", {}},
        {"type and search together", "builder", {}, "cedar", {}},
    };
    for (const auto& c : cases) {
        AccountsListState state;
        if (c.type) state.toggleTypeFilter(*c.type);
        if (c.status) state.toggleStatusFilter(*c.status);
        state.setSearchQuery(c.query);
        EXPECT_EQ(accountIds(state.filter(sampleAccounts())), c.shown) << c.what;
    }
}

TEST(AccountsListState, ChipsToggleAndClearAllKeepsTheText) {
    AccountsListState state;
    state.setSearchQuery("acme");
    state.toggleTypeFilter("builder");
    state.toggleTypeFilter("builder");
    EXPECT_FALSE(state.typeFilter());
    state.toggleStatusFilter("active");
    state.toggleTypeFilter("dealer");
    EXPECT_TRUE(state.hasFilters());
    state.clearFilters();
    EXPECT_FALSE(state.hasFilters());
    EXPECT_EQ(state.searchQuery(), "acme");
}

TEST(AccountsListState, SelectionFollowsTapsAndEndsWithTheLastId) {
    AccountsListState state;
    state.startWith("a");
    EXPECT_TRUE(state.isSelectionMode());
    state.startWith("b");  // a long press in selection mode does nothing
    EXPECT_EQ(state.selectedIds(), QStringList{"a"});
    state.toggle("b");
    state.toggle("a");
    EXPECT_EQ(state.selectedIds(), QStringList{"b"});
    state.toggle("b");
    EXPECT_FALSE(state.isSelectionMode());
    EXPECT_TRUE(state.selectedIds().isEmpty());
}

TEST(AccountsListState, SelectAllEmptiesWhenEverythingShownIsSelectedButStaysInSelectionMode) {
    AccountsListState state;
    state.startWith("a");
    state.selectAllShown({"a", "b"});
    EXPECT_EQ(state.selectedIds(), (QStringList{"a", "b"}));
    state.selectAllShown({"a", "b"});
    EXPECT_TRUE(state.selectedIds().isEmpty());
    EXPECT_TRUE(state.isSelectionMode());
}

// Selected accounts never stay selected once they are hidden, so a bulk delete cannot reach them.
TEST(AccountsListState, FilterChangesAndLeavingSelectionModeEmptyTheSelection) {
    const struct {
        const char* what;
        std::function<void(AccountsListState&)> change;
    } cases[] = {
        {"typing", [](AccountsListState& s) { s.setSearchQuery("x"); }},
        {"type chip", [](AccountsListState& s) { s.toggleTypeFilter("dealer"); }},
        {"status chip", [](AccountsListState& s) { s.toggleStatusFilter("active"); }},
        {"clear all", [](AccountsListState& s) { s.clearFilters(); }},
        {"close button", [](AccountsListState& s) { s.endSelection(); }},
        {"header box unchecked", [](AccountsListState& s) { s.setAllShown({"a"}, false); }},
    };
    for (const auto& c : cases) {
        AccountsListState state;
        state.setAllShown({"a", "b"}, true);
        c.change(state);
        EXPECT_TRUE(state.selectedIds().isEmpty()) << c.what;
        EXPECT_FALSE(state.isSelectionMode()) << c.what;
        state.setChecked("c", true);
        EXPECT_EQ(state.selectedIds(), QStringList{"c"}) << c.what << ": nothing old comes back";
    }
}

TEST(AccountsListState, BulkActionsReachOnlySelectedAccountsThatAreShown) {
    AccountsListState state;
    state.setChecked("b", true);
    state.setChecked("a", true);
    state.setChecked("z", true);
    EXPECT_EQ(state.actionableIds({"a", "b", "c"}), (QStringList{"b", "a"}));
    EXPECT_TRUE(state.actionableIds({}).isEmpty());
}

}  // namespace
}  // namespace hm
