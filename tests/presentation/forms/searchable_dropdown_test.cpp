#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception_kinds.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A loader that records each query and answers from a fixed list, filtered by the query.
struct FakeSearch {
    QStringList queries;
    QStringList names{"Ana Souza", "Bruno Lima", "Carla Dias"};
    std::exception_ptr failure;

    SearchLoader loader() {
        return [this](const QString& query, std::function<void(SearchState)> publish) {
            queries << query;
            if (failure) return publish(SearchState::error(failure));
            QList<SearchEntry> entries;
            for (const QString& name : names) {
                if (!query.isEmpty() && !name.contains(query, Qt::CaseInsensitive)) continue;
                entries << SearchEntry{name, name.left(1),
                                       [name](QWidget* parent) { return new QLabel(name, parent); }};
            }
            publish(SearchState::data(entries));
        };
    }
};

struct SheetHarness {
    QWidget window;
    SearchableDropdownField* field = nullptr;
    QList<std::optional<QString>> changes;
    QStringList created;

    explicit SheetHarness(FakeSearch& search, std::function<void(SearchableDropdownOptions&)> adjust = {}) {
        window.resize(600, 800);
        auto* column = new QVBoxLayout(&window);
        SearchableDropdownOptions o;
        o.label = QStringLiteral("Client");
        o.placeholder = QStringLiteral("Select Client");
        o.sheet.title = QStringLiteral("Select Client");
        o.sheet.emptyMessage = QStringLiteral("No clients yet");
        o.sheet.loadItems = search.loader();
        o.sheet.isSelected = [this](const std::any& v) {
            return field->displayValue() && std::any_cast<QString>(v) == *field->displayValue();
        };
        o.onChanged = [this](const std::any& v) {
            changes << (v.has_value() ? std::optional<QString>(std::any_cast<QString>(v)) : std::nullopt);
        };
        if (adjust) adjust(o);
        field = new SearchableDropdownField(o, &window);
        column->addWidget(field);
        column->addStretch(1);
        window.show();
    }

    SearchableSheet* open() {
        field->openSheet();
        return field->sheet();
    }
};

TEST(SearchableSheet, QueryChangesOnceAfterThePauseAndSpacesMeanNoQuery) {
    FakeSearch search;
    SheetHarness h(search);
    SearchableSheet* sheet = h.open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(search.queries, QStringList{QString()});  // the first load is unfiltered
    test::typeText(sheet->searchBox(), QStringLiteral("bru"), false);
    EXPECT_EQ(search.queries.size(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return search.queries.size() == 2; }));
    EXPECT_EQ(search.queries.last(), QStringLiteral("bru"));
    EXPECT_EQ(sheet->itemRows().size(), 1);
    test::typeText(sheet->searchBox(), QStringLiteral("   "));
    ASSERT_TRUE(test::waitUntil([&] { return search.queries.size() == 3; }));
    EXPECT_EQ(search.queries.last(), QString());
    EXPECT_EQ(sheet->itemRows().size(), 3);
}

TEST(SearchableSheet, EmptyStatesAndCreateActions) {
    FakeSearch search;
    SheetHarness h(search, [&](SearchableDropdownOptions& o) {
        o.sheet.onCreateWithQuery = [](const QString&) {};
        o.sheet.createLabel = QStringLiteral("Create New Client");
    });
    SearchableSheet* sheet = h.open();
    EXPECT_EQ(sheet->createRow(), nullptr);  // no query yet
    test::typeText(sheet->searchBox(), QStringLiteral("ana"), false);
    ASSERT_TRUE(test::waitUntil([&] { return sheet->query() == u"ana"; }));
    ASSERT_NE(sheet->createRow(), nullptr);
    EXPECT_EQ(test::findByName<QLabel>(sheet->createRow(), QStringLiteral("SheetCreateQuery"))->text(),
              QStringLiteral("\"ana\""));
    test::typeText(sheet->searchBox(), QStringLiteral("zzz"));
    ASSERT_TRUE(test::waitUntil([&] { return sheet->bodyKind() == u"empty"; }));
    EXPECT_EQ(test::findByName<QLabel>(sheet, QStringLiteral("SheetMessage"))->text(),
              QStringLiteral("No results found"));
    EXPECT_NE(test::findByName(sheet, QStringLiteral("SheetEmptyCreate")), nullptr);

    // With only onCreate there is no create row, but the header's add button is there.
    search.names = {};
    QStringList created;
    SheetHarness plain(search,
                       [&](SearchableDropdownOptions& o) { o.sheet.onCreate = [&] { created << "new"; }; });
    SearchableSheet* second = plain.open();
    EXPECT_EQ(second->bodyKind(), QStringLiteral("empty"));
    EXPECT_EQ(test::findByName<QLabel>(second, QStringLiteral("SheetMessage"))->text(),
              QStringLiteral("No clients yet"));
    ASSERT_NE(second->addButton(), nullptr);
    ASSERT_TRUE(test::click(second->addButton()));
    EXPECT_EQ(created, QStringList{"new"});
    EXPECT_NE(plain.field->sheet(), nullptr) << "creating leaves the sheet open";
}

TEST(SearchableSheet, ChoosingTheChosenItemClearsOnlyWhenAllowed) {
    FakeSearch search;
    for (const bool allowClear : {true, false}) {
        SheetHarness h(search, [&](SearchableDropdownOptions& o) {
            o.allowClear = allowClear;
            o.displayValue = QStringLiteral("Bruno Lima");
        });
        SearchableSheet* sheet = h.open();
        EXPECT_EQ(sheet->clearRow() != nullptr, allowClear);
        ASSERT_EQ(sheet->itemRows().size(), 3);
        ASSERT_TRUE(test::click(sheet->itemRows()[1]));
        ASSERT_EQ(h.changes.size(), 1);
        EXPECT_EQ(h.changes[0],
                  allowClear ? std::nullopt : std::optional<QString>(QStringLiteral("Bruno Lima")));
        EXPECT_EQ(h.field->sheet(), nullptr);
    }
    // Nothing chosen: no clear row even when clearing is allowed.
    SheetHarness none(search, [](SearchableDropdownOptions& o) { o.allowClear = true; });
    EXPECT_EQ(none.open()->clearRow(), nullptr);
}

TEST(SearchableSheet, FailuresAndGroups) {
    FakeSearch search;
    search.failure = std::make_exception_ptr(PermissionDeniedException());
    SheetHarness denied(search, [](SearchableDropdownOptions& o) {
        o.sheet.errorMessage = QStringLiteral("Error loading clients");
    });
    SearchableSheet* sheet = denied.open();
    EXPECT_EQ(sheet->bodyKind(), QStringLiteral("error"));
    EXPECT_EQ(test::findByName<QLabel>(sheet, QStringLiteral("SheetMessage"))->text(),
              QStringLiteral("No permission to access this data. Ask your administrator for access."));
    search.failure = std::make_exception_ptr(std::runtime_error("boom"));
    SheetHarness failed(search, [](SearchableDropdownOptions& o) {
        o.sheet.errorMessage = QStringLiteral("Error loading clients");
    });
    EXPECT_EQ(test::findByName<QLabel>(failed.open(), QStringLiteral("SheetMessage"))->text(),
              QStringLiteral("Error loading clients"));

    auto entry = [](const char* group) { return SearchEntry{QString(), QString::fromLatin1(group), {}}; };
    const QList<SearchEntry> entries{entry("clients"), entry("Accounts"), entry("clients"), entry("Zeta")};
    auto names = [](const QList<std::pair<QString, QList<SearchEntry>>>& groups) {
        QStringList out;
        for (const auto& g : groups) out << QStringLiteral("%1:%2").arg(g.first).arg(g.second.size());
        return out;
    };
    EXPECT_EQ(names(SearchableSheet::groupEntries(entries, false)),
              (QStringList{"clients:2", "Accounts:1", "Zeta:1"}));
    EXPECT_EQ(names(SearchableSheet::groupEntries(entries, true)),
              (QStringList{"Accounts:1", "Zeta:1", "clients:2"}));
}

TEST(SearchableDropdownField, ClearButtonOnlyWhenEnabledClearableAndChosen) {
    FakeSearch search;
    struct Case {
        bool enabled, allowClear;
        const char* value;
        bool shown;
    };
    for (const Case& c : {Case{true, true, "Ana", true}, Case{false, true, "Ana", false},
                          Case{true, false, "Ana", false}, Case{true, true, "", false}}) {
        SheetHarness h(search, [&](SearchableDropdownOptions& o) {
            o.enabled = c.enabled;
            o.allowClear = c.allowClear;
            o.displayValue = QString::fromLatin1(c.value);
        });
        auto* box = h.field->inputBox();
        EXPECT_EQ(box->clearButton()->isVisible(), c.shown) << c.enabled << c.allowClear << c.value;
        if (c.shown) {
            ASSERT_TRUE(test::click(box->clearButton()));
            EXPECT_EQ(h.changes, (QList<std::optional<QString>>{std::nullopt}));
        }
        if (!c.enabled) {
            h.field->openSheet();
            EXPECT_EQ(h.field->sheet(), nullptr);
        }
    }
}

}  // namespace
}  // namespace hm
