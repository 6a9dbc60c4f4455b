#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The maps service: answers suggestions at once, keeps details requests for the test to answer.
struct FakeMaps {
    QStringList queries;
    QStringList detailRequests;
    std::function<void(std::optional<AddressDetails>)> pendingDetails;

    AddressLookup lookup() {
        AddressLookup l;
        l.suggestions = [this](const QString& input, auto done, auto) {
            queries << input;
            done({{"p1", "12 Harbor Street, Lisbon, Portugal", "12 Harbor Street", "Lisbon, Portugal"},
                  {"p2", "Harbor Road, Porto, Portugal", "Harbor Road", "Porto, Portugal"}});
        };
        l.placeDetails = [this](const QString& placeId, auto done, auto) {
            detailRequests << placeId;
            pendingDetails = done;
        };
        return l;
    }
};

struct AddressHarness {
    QWidget window;
    AddressAutocompleteField* field;
    QList<AddressDetails> picked;

    AddressHarness(FakeMaps& maps, bool withCallback) {
        window.resize(520, 600);
        auto* column = new QVBoxLayout(&window);
        AddressAutocompleteOptions options;
        if (withCallback) options.onAddressSelected = [this](const AddressDetails& d) { picked << d; };
        field = new AddressAutocompleteField(options, maps.lookup(), &window);
        column->addWidget(field);
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        field->lineEdit()->setFocus();
    }
};

TEST(AddressAutocompleteField, SearchesFromThreeCharactersAfterThePause) {
    FakeMaps maps;
    AddressHarness h(maps, true);
    test::typeText(h.field->lineEdit(), QStringLiteral("Ha"), false);
    QTest::qWait(AddressAutocompleteField::kDebounceMs + 100);
    EXPECT_TRUE(maps.queries.isEmpty());
    test::typeText(h.field->lineEdit(), QStringLiteral("r "), false);
    ASSERT_TRUE(test::waitUntil([&] { return !maps.queries.isEmpty(); }));
    EXPECT_EQ(maps.queries, QStringList{"Har"});
    EXPECT_TRUE(h.field->listShown());
    EXPECT_EQ(h.field->suggestionRows().size(), 2);
    // Back below three characters: the list goes and nothing is asked.
    QTest::keyClick(h.field->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(h.field->lineEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(h.field->listShown());
}

TEST(AddressAutocompleteField, AfterAPickTheNextKeystrokeSearchesAgain) {
    FakeMaps maps;
    AddressHarness h(maps, true);
    test::typeText(h.field->lineEdit(), QStringLiteral("12 Harbor"), false);
    ASSERT_TRUE(test::waitUntil([&] { return h.field->listShown(); }));
    ASSERT_TRUE(test::click(h.field->suggestionRows()[0]));
    ASSERT_EQ(maps.detailRequests, QStringList{"p1"});
    EXPECT_TRUE(h.field->isLoading());
    AddressDetails details;
    details.street = QStringLiteral("Harbor Street");
    details.city = QStringLiteral("Lisbon");
    details.latitude = 38.7;
    details.longitude = -9.1;
    maps.pendingDetails(details);
    ASSERT_EQ(h.picked.size(), 1);
    EXPECT_EQ(h.picked[0].street, std::optional<QString>(QStringLiteral("12 Harbor Street")))
        << "the house number the suggestion carried is kept";
    EXPECT_FALSE(h.field->isLoading());
    // The owner leaves the input as typed; the user goes on typing and gets suggestions again.
    h.field->lineEdit()->setFocus();
    test::typeText(h.field->lineEdit(), QStringLiteral(" B"), false);
    ASSERT_TRUE(test::waitUntil([&] { return maps.queries.size() == 2; }));
    EXPECT_EQ(maps.queries.last(), QStringLiteral("12 Harbor B"));
}

TEST(AddressAutocompleteField, DetailsWithoutAPlaceOrFailingWriteTheDescription) {
    FakeMaps maps;
    AddressHarness h(maps, true);
    QStringList lines;
    const DebugConsole::Sink previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    h.field->selectSuggestion({"p2", "Harbor Road, Porto, Portugal", "Harbor Road", "Porto, Portugal"});
    maps.pendingDetails(std::nullopt);
    EXPECT_EQ(h.field->text(), QStringLiteral("Harbor Road, Porto, Portugal"));
    EXPECT_TRUE(h.picked.isEmpty());

    FakeMaps failing;
    AddressLookup lookup = failing.lookup();
    lookup.placeDetails = [](const QString&, auto, auto failed) { failed(QStringLiteral("HTTP 500")); };
    AddressAutocompleteField field({}, lookup);
    field.selectSuggestion({"p9", "Somewhere 1", "Somewhere 1", ""});
    DebugConsole::setSink(previous);
    EXPECT_EQ(field.text(), QStringLiteral("Somewhere 1"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Address place details error: HTTP 500")));
    EXPECT_FALSE(field.isLoading());
}

}  // namespace
}  // namespace hm
