#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/id_to_string_converter.h"

namespace hm {
namespace {

// The project activity's ids, read and written the way its record does.
struct ActivityIds {
    QString id;
    std::optional<QString> userId;

    static ActivityIds fromJson(const Json& json) {
        const JsonReader reader(json);
        return {IdToStringConverter::fromJson(reader, "id"),
                NullableIdToStringConverter::fromJson(reader, "user_id")};
    }
    Json toJson() const {
        JsonWriter writer;
        IdToStringConverter::toJson(writer, "id", id);
        NullableIdToStringConverter::toJson(writer, "user_id", userId);
        return writer.take();
    }
};

TEST(IdConverters, IdsReadAsTextAndWriteBackAsText) {
    const struct {
        const char* json;
        const char* id;
        std::optional<const char*> userId;
        const char* written;
    } cases[] = {
        {R"({"id": 42, "user_id": 7})", "42", "7", R"({"id":"42","user_id":"7"})"},
        {R"({"id": "42", "user_id": "u-7"})", "42", "u-7", R"({"id":"42","user_id":"u-7"})"},
        {R"({"id": 7.5, "user_id": 2.0})", "7.5", "2.0", R"({"id":"7.5","user_id":"2.0"})"},
        {R"({"id": null, "user_id": null})", "", std::nullopt, R"({"id":"","user_id":null})"},
        {R"({})", "", std::nullopt, R"({"id":"","user_id":null})"},
    };
    for (const auto& c : cases) {
        const ActivityIds ids = ActivityIds::fromJson(Json::parse(c.json));
        EXPECT_EQ(ids.id, QString::fromLatin1(c.id)) << c.json;
        EXPECT_EQ(ids.userId, c.userId ? std::optional(QString::fromLatin1(*c.userId)) : std::nullopt)
            << c.json;
        EXPECT_EQ(ids.toJson().dump(), c.written) << c.json;
    }
}

}  // namespace
}  // namespace hm
