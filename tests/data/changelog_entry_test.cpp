#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "data/json/json.h"
#include "data/models/changelog_entry.h"
#include "data/services/changelog_service.h"
#include "record_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::parse;

const char* kEntries = R"({"entries": [
    {"version": "2.1.0", "date": "2025-03-01T14:30:00Z", "title": {"en": "Spring", "pt": "Primavera"},
     "changes": [{"type": "feature", "description": {"en": "Faster"}}]},
    {"version": "2.0.0", "date": "2025-01-10", "title": {"es": "Invierno"}, "changes": []}
]})";

TEST(ChangelogEntryTest, DateWithTimeAndTitleFallbacks) {
    const auto entry = ChangelogEntry::fromJson(parse(kEntries).at("entries").at(0));
    EXPECT_TRUE(entry.hasTime);
    EXPECT_EQ(entry.changes.size(), 1u);
    EXPECT_EQ(entry.localizedTitle("pt"), "Primavera");
    EXPECT_EQ(entry.localizedTitle("es"), "Spring");
    const auto older = ChangelogEntry::fromJson(parse(kEntries).at("entries").at(1));
    EXPECT_FALSE(older.hasTime);
    EXPECT_EQ(older.localizedTitle("pt"), "2.0.0");
    for (const char* bad :
         {R"({"version": "1", "date": "soon", "title": {}, "changes": []})",
          R"({"version": "1", "date": "2025-01-01", "title": [], "changes": []})",
          R"({"version": "1", "date": "2025-01-01", "title": {}, "changes": [{"type": 1}]})"})
        EXPECT_NE(test::readError<ChangelogEntry>(bad), "read") << bad;
}

TEST(ChangelogServiceTest, LoadsOnceAndRetriesAfterAFailure) {
    int reads = 0;
    QByteArray asset = R"({"entries": [{"version": "1", "date": "bad date", "title": {}, "changes": []}]})";
    ChangelogService service([&] {
        ++reads;
        return asset;
    });
    EXPECT_TRUE(QCoro::waitFor(service.loadEntries()).empty());
    asset = kEntries;
    EXPECT_EQ(QCoro::waitFor(service.loadEntries()).size(), 2u);
    EXPECT_EQ(QCoro::waitFor(service.loadEntries()).size(), 2u);
    EXPECT_EQ(reads, 2);

    ChangelogService missing(ChangelogService::fileLoader("/nonexistent/changelog.json"));
    EXPECT_TRUE(QCoro::waitFor(missing.loadEntries()).empty());
}

}  // namespace
}  // namespace hm
