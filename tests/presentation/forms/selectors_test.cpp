#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/forms/dropdown_row.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/common/selectors/bill_to_selector_field.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/team_member_selector_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The client search, accounts and client detail of a company, answered at once; records the calls.
struct FakeClients {
    QList<ClientChoice> clients{{"c1", "Ana Souza", "Harbor Group", "", "ana@x.com", "", "Lisbon", 2},
                                {"c2", "Bruno Lima", "", "Dealer", "", "555-0100", "", 0}};
    QList<AccountChoice> accounts{{"a1", "Harbor Group", 3}, {"a2", "Northwind", 1}};
    QStringList searches;
    QStringList detailRequests;
    bool accountsFail = false;
    std::function<void(ClientSelectorSource::ClientState)> pendingDetail;

    ClientSelectorSource source() {
        ClientSelectorSource s;
        s.searchClients = [this](const QString& query, auto publish) {
            searches << query;
            publish(ClientSelectorSource::ClientsState::loading());
            QList<ClientChoice> found;
            for (const ClientChoice& c : clients)
                if (query.isEmpty() || c.name.contains(query, Qt::CaseInsensitive)) found << c;
            publish(ClientSelectorSource::ClientsState::data(found));
        };
        s.loadAccounts = [this](auto publish) {
            if (accountsFail)
                return publish(ClientSelectorSource::AccountsState::error(std::runtime_error("no")));
            publish(ClientSelectorSource::AccountsState::data(accounts));
        };
        s.loadClient = [this](const QString& id, auto publish) {
            detailRequests << id;
            pendingDetail = publish;
        };
        return s;
    }
};

QStringList rowTexts(SearchableSheet* sheet) {
    QStringList out;
    for (QWidget* row : sheet->itemRows()) {
        if (auto* name = test::findByName<QLabel>(row, QStringLiteral("ClientTileName"))) out << name->text();
        if (auto* name = test::findByName<QLabel>(row, QStringLiteral("AccountTileName")))
            out << "@" + name->text();
    }
    return out;
}

TEST(ClientSelectorField, AccountsComeFirstAndFilterByQuery) {
    FakeClients data;
    QWidget window;
    window.resize(600, 800);
    auto* column = new QVBoxLayout(&window);
    ClientSelectorOptions options;
    options.includeAccounts = true;
    auto* field = new ClientSelectorField(options, data.source(), &window);
    column->addWidget(field);
    window.show();
    field->openPicker();
    SearchableSheet* sheet = field->picker()->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->groupHeaders(), (QStringList{"Accounts", "Clients"}));
    EXPECT_EQ(rowTexts(sheet), (QStringList{"@Harbor Group", "@Northwind", "Ana Souza", "Bruno Lima"}));
    test::typeText(sheet->searchBox(), QStringLiteral("HARB"), false);
    ASSERT_TRUE(test::waitUntil([&] { return data.searches.size() == 2; }));
    EXPECT_EQ(sheet->groupHeaders(), (QStringList{"Accounts"}));
    test::typeText(sheet->searchBox(), QStringLiteral("bru"));
    ASSERT_TRUE(test::waitUntil([&] { return data.searches.last() == u"bru"; }));
    EXPECT_EQ(sheet->groupHeaders(), (QStringList{"Clients"}))
        << "no Accounts header without a matching account";

    data.accountsFail = true;
    ClientSelectorField quiet(options, data.source());
    quiet.show();
    quiet.openPicker();
    EXPECT_EQ(rowTexts(quiet.picker()->sheet()), (QStringList{"Ana Souza", "Bruno Lima"}));
}

TEST(ClientSelectorField, AccountAndClientChoicesGoToTheirOwnCallbacks) {
    FakeClients data;
    QList<std::optional<QString>> clientChoices;
    QStringList accountChoices;
    ClientSelectorOptions options;
    options.includeAccounts = true;
    options.selectedClientId = QStringLiteral("c2");
    options.selectedClientName = QStringLiteral("Bruno Lima");
    options.onChanged = [&](const std::optional<ClientChoice>& c) {
        clientChoices << (c ? std::optional<QString>(c->id) : std::nullopt);
    };
    options.onAccountSelected = [&](const AccountChoice& a) { accountChoices << a.id; };
    ClientSelectorField field(options, data.source());
    field.resize(500, 80);
    field.show();
    field.openPicker();
    SearchableSheet* sheet = field.picker()->sheet();
    ASSERT_EQ(sheet->itemRows().size(), 4);
    ASSERT_NE(sheet->clearRow(), nullptr);  // not required, something chosen: "No client"
    ASSERT_TRUE(test::click(sheet->itemRows()[1]));
    EXPECT_EQ(accountChoices, QStringList{"a2"});
    EXPECT_TRUE(clientChoices.isEmpty());
    EXPECT_EQ(field.displayName(), std::optional<QString>(QStringLiteral("Northwind")));
    field.openPicker();
    ASSERT_TRUE(test::click(field.picker()->sheet()->itemRows()[2]));
    EXPECT_EQ(clientChoices, (QList<std::optional<QString>>{QStringLiteral("c1")}));
    EXPECT_EQ(accountChoices.size(), 1);
    field.openPicker();
    ASSERT_TRUE(test::click(field.picker()->sheet()->clearRow()));
    EXPECT_EQ(clientChoices.last(), std::nullopt);
    EXPECT_EQ(field.displayName(), std::nullopt);
}

TEST(ClientSelectorField, LoadsTheNameOfAnIdOnlyChoice) {
    FakeClients data;
    ClientSelectorOptions options;
    options.selectedClientId = QStringLiteral("c1");
    ClientSelectorField field(options, data.source());
    EXPECT_EQ(field.picker()->inputBox()->placeholderText(), QStringLiteral("Select Client"));
    ASSERT_EQ(data.detailRequests, QStringList{"c1"});
    data.pendingDetail(ClientSelectorSource::ClientState::data(data.clients[0]));
    EXPECT_EQ(field.displayName(), std::optional<QString>(QStringLiteral("Ana Souza")));

    FakeClients named;
    options.selectedClientName = QStringLiteral("Ana S.");
    ClientSelectorField known(options, named.source());
    EXPECT_EQ(known.displayName(), std::optional<QString>(QStringLiteral("Ana S.")));
    EXPECT_TRUE(named.detailRequests.isEmpty());
}

TEST(ClientSelectorField, RequiredValidationAndCreateButton) {
    FakeClients data;
    struct Case {
        const char* clientId;
        const char* accountName;
        bool valid;
    };
    for (const Case& c :
         {Case{nullptr, nullptr, false}, Case{nullptr, "Harbor Group", true}, Case{"c9", nullptr, true}}) {
        ClientSelectorOptions options;
        options.isRequired = true;
        if (c.clientId) options.selectedClientId = QString::fromLatin1(c.clientId);
        if (c.accountName) {
            options.selectedAccountId = QStringLiteral("a1");
            options.selectedAccountName = QString::fromLatin1(c.accountName);
        }
        ClientSelectorField field(options, data.source());
        EXPECT_EQ(field.validate(), c.valid)
            << (c.clientId ? c.clientId : "-") << (c.accountName ? c.accountName : "-");
        if (!c.valid) {
            EXPECT_EQ(field.picker()->errorText(), QStringLiteral("Please select a client"));
        }
        EXPECT_FALSE(field.picker()->options().allowClear);
        EXPECT_EQ(field.createButton(), nullptr);
    }
    ClientSelectorOptions withCreate;
    withCreate.onCreateNew = [] {};
    withCreate.enabled = false;
    ClientSelectorField disabled(withCreate, data.source());
    ASSERT_NE(disabled.createButton(), nullptr);
    EXPECT_FALSE(disabled.createButton()->isEnabled());
    // A field that is not on screen does not open its sheet.
    disabled.openPicker();
    EXPECT_EQ(disabled.picker()->sheet(), nullptr);
}

TeamMember member(const char* userId, const char* name, bool active = true, TeamRole role = TeamRole::member,
                  std::optional<QString> roleLabel = std::nullopt) {
    TeamMember m;
    m.userId = QString::fromLatin1(userId);
    m.isActive = active;
    m.role = role;
    m.roleLabel = roleLabel;
    if (name) m.user = TeamMemberUser{m.userId, QString::fromLatin1(name), {}, {}, {}, {}};
    return m;
}

TEST(TeamMemberSelectorField, OffersActiveMembersWithUsersAndRoles) {
    const QList<TeamMember> team{member("1", "Ana", true, TeamRole::facilityManager),
                                 member("2", "Bruno", false),
                                 member("3", nullptr),
                                 member("", "No id"),
                                 member("4", "Carla", true, TeamRole::sales, QStringLiteral("Seller")),
                                 member("5", "Me")};
    QStringList ids;
    for (const TeamMember& m : TeamMemberSelectorField::offered(team, QStringLiteral("5"))) ids << m.userId;
    EXPECT_EQ(ids, (QStringList{"1", "4"}));

    std::optional<QString> reported = QStringLiteral("untouched");
    TeamMemberSelectorOptions options;
    options.allowUnassigned = true;
    options.showRole = true;
    options.selectedUserId = QStringLiteral("4");
    options.onChanged = [&](const std::optional<QString>& id) { reported = id; };
    QWidget window;
    window.resize(500, 700);
    auto* column = new QVBoxLayout(&window);
    auto* field = new TeamMemberSelectorField(
        options, [&](auto publish) { publish(TeamState::data(team)); }, &window);
    column->addWidget(field);
    column->addStretch(1);
    window.show();
    ASSERT_EQ(field->shown(), QStringLiteral("field"));
    EXPECT_EQ(field->dropdown()->displayText(), QStringLiteral("Carla"));
    field->dropdown()->showPopup();
    const QList<QWidget*> rows = field->dropdown()->overlay()->rows();
    ASSERT_EQ(rows.size(), 4);  // Unassigned, Ana, Carla, Me
    QStringList roleLines;
    for (QWidget* row : rows)
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label->objectName().isEmpty() && !label->text().isEmpty()) roleLines << label->text();
    EXPECT_TRUE(roleLines.contains(QStringLiteral("facilityManager")));
    EXPECT_TRUE(roleLines.contains(QStringLiteral("Seller")));
    ASSERT_TRUE(test::click(rows[0]));
    EXPECT_EQ(reported, std::nullopt);

    TeamMemberSelectorOptions onlyMe;
    onlyMe.excludeUserId = QStringLiteral("5");
    TeamMemberSelectorField empty(onlyMe,
                                  [&](auto publish) { publish(TeamState::data({member("5", "Me")})); });
    EXPECT_EQ(empty.shown(), QStringLiteral("empty"));
    TeamMemberSelectorField failed(onlyMe,
                                   [](auto publish) { publish(TeamState::error(std::runtime_error("x"))); });
    EXPECT_EQ(failed.shown(), QStringLiteral("error"));
    TeamMemberSelectorField loading(onlyMe, [](auto) {});
    EXPECT_EQ(loading.shown(), QStringLiteral("loading"));
}

TEST(BillToSelectorField, SegmentsReportTheOtherPartyOnly) {
    QStringList reported;
    BillToSelectorOptions options;
    options.accountName = QStringLiteral("Harbor Group");
    options.onChanged = [&](const QString& type) { reported << type; };
    BillToSelectorField field(options);
    field.show();
    EXPECT_EQ(field.accountSegment()->text(), QStringLiteral("Harbor Group"));
    EXPECT_EQ(field.clientSegment()->text(), QStringLiteral("Client"));
    EXPECT_TRUE(field.clientSegment()->isChecked());
    ASSERT_TRUE(test::click(field.clientSegment()));
    EXPECT_TRUE(reported.isEmpty());
    ASSERT_TRUE(test::click(field.accountSegment()));
    EXPECT_EQ(reported, QStringList{"account"});
    options.visible = false;
    BillToSelectorField hidden(options);
    EXPECT_EQ(hidden.accountSegment(), nullptr);
}

}  // namespace
}  // namespace hm
