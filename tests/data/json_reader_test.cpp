#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"
#include "data/json/ordered_text_map.h"
#include "data/models/crm/client_storage.h"
#include "data/models/email_settings.h"
#include "data/models/project/crm_workflow_settings.h"
#include "data/models/project/job_workflow_settings.h"
#include "data/models/scheduling/calendar_settings.h"

namespace hm {

enum class Shade { light, darkGrey };
template <>
struct EnumTraits<Shade> {
    static constexpr std::string_view typeName = "Shade";
    static constexpr std::array entries{
        EnumEntry<Shade>{Shade::light, "light", "light", "shadeLight"},
        EnumEntry<Shade>{Shade::darkGrey, "darkGrey", "dark_grey", "shadeDark"}};
};

namespace {

struct Leaf {
    QString name;
    static Leaf fromJson(const Json& json) { return {JsonReader(json).text("name")}; }
    Json toJson() const { return JsonWriter().put("name", name).take(); }
    bool operator==(const Leaf&) const = default;
};

// Runs `read` on {"v": <value>} and tells what came out, or the error's key and message.
template <typename Read>
std::string attempt(const char* valueJson, Read read) {
    const Json object = valueJson ? Json{{"v", Json::parse(valueJson)}} : Json::object();
    try {
        return read(JsonReader(object));
    } catch (const JsonReadError& e) {
        return "error " + e.key() + ": " + e.message();
    }
}

std::string show(const std::optional<QString>& v) {
    return v ? "'" + v->toStdString() + "'" : "none";
}
std::string show(const QString& v) {
    return "'" + v.toStdString() + "'";
}
template <typename N>
std::string show(const std::optional<N>& v) {
    return v ? std::to_string(*v) : "none";
}

TEST(JsonReader, EnumTableConversions) {
    EXPECT_EQ(enumJsonValue(Shade::darkGrey), "dark_grey");
    EXPECT_EQ(enumName(Shade::darkGrey), "darkGrey");
    EXPECT_EQ(enumLabelKey(Shade::light), "shadeLight");
    EXPECT_EQ(enumFromJsonValue<Shade>("dark_grey"), Shade::darkGrey);
    EXPECT_FALSE(enumFromJsonValue<Shade>("darkGrey"));
    EXPECT_FALSE(enumFromJsonValue<Shade>("Light"));
    EXPECT_EQ(enumFromName<Shade>("darkGrey"), Shade::darkGrey);
    EXPECT_EQ(enumTextForm(Shade::darkGrey), QStringLiteral("Shade.darkGrey"));
    EXPECT_EQ(enumSupportedValues<Shade>(), "light, dark_grey");
    EXPECT_EQ(enumValues<Shade>().size(), 2u);
}

TEST(JsonReader, TextIdAndFlagRules) {
    struct Case {
        const char* value;  // nullptr: key missing
        std::string text, optText, id, optId, flag;
    };
    const Case cases[] = {
        {R"("ab")", "'ab'", "'ab'", "'ab'", "'ab'", "error v: expected a boolean, found text"},
        {"null", "error v: a value is required", "none", "'null'", "none", "true"},
        {nullptr, "error v: a value is required", "none", "'null'", "none", "true"},
        {"12", "error v: expected text, found an integer", "error v: expected text, found an integer", "'12'",
         "'12'", "error v: expected a boolean, found an integer"},
        {"12.0", "error v: expected text, found a real number", "error v: expected text, found a real number",
         "'12.0'", "'12.0'", "error v: expected a boolean, found a real number"},
        {"false", "error v: expected text, found a boolean", "error v: expected text, found a boolean",
         "'false'", "'false'", "false"},
    };
    for (const auto& c : cases) {
        const char* label = c.value ? c.value : "<missing>";
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.text("v")); }), c.text) << label;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optText("v")); }), c.optText)
            << label;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.id("v")); }), c.id) << label;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optId("v")); }), c.optId) << label;
        EXPECT_EQ(
            attempt(c.value,
                    [](const JsonReader& r) { return std::string(r.flag("v", true) ? "true" : "false"); }),
            c.flag)
            << label;
    }
}

TEST(JsonReader, NumberRules) {
    struct Case {
        const char* value;
        std::string truncInt, safeInt, count, wholeInt, realOrNull, optReal;
    };
    const Case cases[] = {
        {"3.9", "3", "3", "3", "error v: expected a whole number, found a real number", "3.900000",
         "3.900000"},
        {"-3.9", "-3", "-3", "-3", "error v: expected a whole number, found a real number", "-3.900000",
         "-3.900000"},
        {"25", "25", "25", "25", "25", "25.000000", "25.000000"},
        {"2.0", "2", "2", "2", "error v: expected a whole number, found a real number", "2.000000",
         "2.000000"},
        {R"("25")", "error v: expected a number, found text", "25", "25",
         "error v: expected a whole number, found text", "25.000000",
         "error v: expected a number, found text"},
        {R"(" 12.5 ")", "error v: expected a number, found text", "none", "0",
         "error v: expected a whole number, found text", "12.500000",
         "error v: expected a number, found text"},
        {R"("abc")", "error v: expected a number, found text", "none", "0",
         "error v: expected a whole number, found text", "none", "error v: expected a number, found text"},
        {"true", "error v: expected a number, found a boolean", "none", "0",
         "error v: expected a whole number, found a boolean", "none",
         "error v: expected a number, found a boolean"},
        {"null", "none", "none", "0", "7", "none", "none"},
        {"1e19", "error v: number out of integer range", "none", "0",
         "error v: expected a whole number, found a real number", "10000000000000000000.000000",
         "10000000000000000000.000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optTruncInt("v")); }), c.truncInt)
            << c.value;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.safeInt("v")); }), c.safeInt)
            << c.value;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return std::to_string(r.lenientCount("v")); }),
                  c.count)
            << c.value;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return std::to_string(r.wholeIntOr("v", 7)); }),
                  c.wholeInt)
            << c.value;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.realOrNull("v")); }), c.realOrNull)
            << c.value;
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optReal("v")); }), c.optReal)
            << c.value;
    }
    EXPECT_EQ(attempt(R"("x")", [](const JsonReader& r) { return std::to_string(r.realOrZero("v")); }),
              "0.000000");
    EXPECT_EQ(
        attempt(nullptr, [](const JsonReader& r) { return std::to_string(r.realOrDefault("v", 25.5)); }),
        "25.500000");
    EXPECT_EQ(attempt("4", [](const JsonReader& r) { return std::to_string(r.real("v")); }), "4.000000");
}

TEST(JsonReader, CountsFromNumbersOrText) {
    struct Case {
        const char* value;
        std::string integerOrText, numberOrText;
    };
    const Case cases[] = {
        {"42", "42", "42.000000"},
        {"42.0", "0", "42.000000"},
        {"7.9", "0", "7.900000"},
        {R"(" 42 ")", "42", "42.000000"},
        {R"("7.9")", "0", "7.900000"},
        {R"("0x1F")", "31", "none"},
        {R"("abc")", "0", "none"},
        {R"("")", "0", "none"},
        {"null", "0", "none"},
        {nullptr, "0", "none"},
        {"true", "0", "error v: expected a number, found a boolean"},
        {"[1]", "0", "error v: expected a number, found an array"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            attempt(c.value, [](const JsonReader& r) { return std::to_string(r.integerOrIntegerText("v")); }),
            c.integerOrText)
            << (c.value ? c.value : "missing");
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.numberOrNumericText("v")); }),
                  c.numberOrText)
            << (c.value ? c.value : "missing");
    }
}

TEST(JsonReader, DateRules) {
    auto strict = [](const JsonReader& r) {
        const auto d = r.optDate("v");
        return d ? d->toIso8601().toStdString() : std::string("none");
    };
    auto lenient = [](const JsonReader& r) {
        const auto d = r.lenientDate("v");
        return d ? d->toIso8601().toStdString() : std::string("none");
    };
    EXPECT_EQ(attempt(R"("2024-03-05T10:00:00Z")", strict), "2024-03-05T10:00:00.000Z");
    EXPECT_EQ(attempt("null", strict), "none");
    EXPECT_EQ(attempt(R"("soon")", strict), "error v: invalid date format: soon");
    EXPECT_EQ(attempt("20240305", strict), "error v: expected ISO-8601 text, found an integer");
    EXPECT_EQ(attempt(R"("soon")", lenient), "none");
    EXPECT_EQ(attempt("5", lenient), "none");
    EXPECT_EQ(attempt(R"("2024-03-05T10:00:00Z")", lenient), "2024-03-05T10:00:00.000Z");
    EXPECT_EQ(attempt(nullptr, [](const JsonReader& r) { return r.date("v").toIso8601().toStdString(); }),
              "error v: a value is required");
}

TEST(JsonReader, EnumRulesAndExactMessages) {
    auto strict = [](const JsonReader& r) { return std::string(enumName(r.enumValue<Shade>("v"))); };
    EXPECT_EQ(attempt(R"("dark_grey")", strict), "darkGrey");
    EXPECT_EQ(attempt(R"("Light")", strict),
              "error v: `Light` is not one of the supported values: light, dark_grey");
    EXPECT_EQ(attempt(nullptr, strict),
              "error v: A value must be provided. Supported values: light, dark_grey");
    EXPECT_EQ(attempt("null",
                      [](const JsonReader& r) { return std::string(enumName(r.enumOr("v", Shade::light))); }),
              "light");
    EXPECT_EQ(attempt(R"("x")",
                      [](const JsonReader& r) { return std::string(enumName(r.enumOr("v", Shade::light))); }),
              "error v: `x` is not one of the supported values: light, dark_grey");
    EXPECT_EQ(attempt(R"("x")",
                      [](const JsonReader& r) {
                          return std::string(enumName(r.enumFallback("v", Shade::darkGrey)));
                      }),
              "darkGrey");
    try {
        (void)JsonReader(Json{{"v", "x"}}).enumValue<Shade>("v");
        FAIL();
    } catch (const JsonReadError& e) {
        EXPECT_EQ(e.kind(), JsonReadError::Kind::argument);
    }
}

TEST(JsonReader, NestedRecordsAndListsNameThePath) {
    const Json good = Json::parse(R"({"one": {"name": "a"}, "many": [{"name": "b"}, {"name": "c"}]})");
    JsonReader r(good);
    EXPECT_EQ(r.record<Leaf>("one").name, QStringLiteral("a"));
    EXPECT_EQ(r.listOf<Leaf>("many").size(), 2u);
    EXPECT_TRUE(r.listOf<Leaf>("none").empty());
    EXPECT_FALSE(r.optListOf<Leaf>("none"));
    EXPECT_EQ(r.recordOrEmpty<Leaf>("one").name, QStringLiteral("a"));

    auto list = [](const JsonReader& reader) { return std::to_string(reader.listOf<Leaf>("v").size()); };
    EXPECT_EQ(attempt(R"([{"name": "a"}, {"name": 3}])", list),
              "error v[1].name: expected text, found an integer");
    EXPECT_EQ(attempt(R"([{"name": "a"}, "b"])", list), "error v[1]: expected an object, found text");
    EXPECT_EQ(attempt(R"({"name": "a"})", list), "error v: expected an array, found an object");
    EXPECT_EQ(attempt(R"({"x": 1})",
                      [](const JsonReader& reader) { return reader.record<Leaf>("v").name.toStdString(); }),
              "error v.name: a value is required");
    EXPECT_THROW(JsonReader(Json::array()), JsonReadError);
}

TEST(JsonReader, CollectionsKeptAsGiven) {
    const Json j = Json::parse(R"({"perm": {"a.b": true, "c.d": false}, "bad": {"a": 1}, "tags": ["x", "y"],
        "ids": [1, 2.7], "objs": [{"a": 1}, "s", null, {"b": 2}], "routing": {"quote": "me@x.io"}, "arr": [1]})");
    JsonReader r(j);
    EXPECT_EQ(r.optFlagMap("perm"), (OrderedTextMap<bool>{{"a.b", true}, {"c.d", false}}));
    EXPECT_THROW(r.optFlagMap("bad"), JsonReadError);
    EXPECT_EQ(r.textList("tags"), (QStringList{"x", "y"}));
    EXPECT_THROW(r.textList("ids"), JsonReadError);
    EXPECT_EQ(r.optTruncIntList("ids"), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(r.objectsSkippingOthers("objs").size(), 2u);
    EXPECT_THROW(r.objectList("objs"), JsonReadError);
    EXPECT_EQ(r.textMap("routing").at("quote"), QStringLiteral("me@x.io"));
    EXPECT_THROW(r.textMap("bad"), JsonReadError);
    EXPECT_FALSE(r.objectIfObject("arr"));
    EXPECT_THROW(r.optObject("arr"), JsonReadError);
    EXPECT_EQ(r.optObject("perm")->get().size(), 2u);
    EXPECT_EQ(r.optAny("arr")->get(), Json::parse("[1]"));
    EXPECT_NO_THROW(r.expect("tags", JsonReader::Kind::array));
    EXPECT_THROW(r.expect("tags", JsonReader::Kind::object), JsonReadError);
    EXPECT_NO_THROW(r.expect("missing", JsonReader::Kind::text));
    EXPECT_THROW(r.expectRequired("missing", JsonReader::Kind::text), JsonReadError);
}

TEST(JsonReader, TextFormOfValues) {
    EXPECT_EQ(JsonReader::textForm(Json::parse(R"([1, 2.5, "a", null, {"k": true}])")),
              QStringLiteral("[1, 2.5, a, null, {k: true}]"));
    EXPECT_EQ(JsonReader::textForm(Json(18446744073709551615ULL)), QStringLiteral("18446744073709551615"));
}

TEST(JsonReader, FindsKeysInAnyOrder) {
    const Json j = Json::parse(R"({"a": 1, "b": 2, "c": 3})");
    JsonReader r(j);
    EXPECT_EQ(r.truncInt("c"), 3);
    EXPECT_EQ(r.truncInt("a"), 1);
    EXPECT_EQ(r.truncInt("b"), 2);
    EXPECT_EQ(r.truncInt("c"), 3);
    EXPECT_EQ(r.find("d"), nullptr);
}

TEST(JsonWriter, KeepsOrderAndWritesAbsentAsNull) {
    const auto when = DateTime::utc(2024, 1, 2, 3, 4, 5);
    const Json j = JsonWriter()
                       .put("z", QStringLiteral("last"))
                       .put("a", std::optional<QString>{})
                       .put("shade", Shade::darkGrey)
                       .put("opt_shade", std::optional<Shade>{})
                       .put("when", when)
                       .put("leaf", Leaf{QStringLiteral("n")})
                       .put("leaves", std::vector<Leaf>{{QStringLiteral("x")}})
                       .put("n", qint64{3})
                       .put("r", 2.0)
                       .put("flags", std::map<QString, bool>{{"k", true}})
                       .take();
    EXPECT_EQ(
        j.dump(),
        R"({"z":"last","a":null,"shade":"dark_grey","opt_shade":null,"when":"2024-01-02T03:04:05.000Z",)"
        R"("leaf":{"name":"n"},"leaves":[{"name":"x"}],"n":3,"r":2.0,"flags":{"k":true}})");
}

TEST(JsonReader, LenientMapsAndListsKeepTheBackendsOrder) {
    const Json j = Json::parse(R"({"prices": {"z": 10, "b": " 12.5 ", "c": "abc", "d": null, "e": true},
        "keys": {"n": 1, "none": null, "flag": false, "t": "x"}, "opts": ["a", 30, null, 2.0],
        "styles": {"b": {"name": "x"}, "a": {"name": "y"}}, "bad_styles": {"a": null}, "arr": [1],
        "padded": "  Ann  "})");
    const JsonReader r(j);
    EXPECT_EQ(r.realMap("prices"), (OrderedTextMap<double>{{"z", 10.0}, {"b", 12.5}}));
    EXPECT_TRUE(r.realMap("arr").empty());
    EXPECT_TRUE(r.realMap("padded").empty());
    EXPECT_EQ(r.textFormMap("keys"),
              (OrderedTextMap<QString>{{"n", "1"}, {"none", "null"}, {"flag", "false"}, {"t", "x"}}));
    EXPECT_TRUE(r.textFormMap("opts").empty());
    EXPECT_EQ(r.textFormList("opts"), (QStringList{"a", "30", "null", "2.0"}));
    EXPECT_TRUE(r.textFormList("keys").isEmpty());
    const auto styles = r.recordMap<Leaf>("styles");
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles.entryAt(0).first, QStringLiteral("b"));
    EXPECT_EQ(styles.entryAt(1).second.name, QStringLiteral("y"));
    EXPECT_TRUE(r.recordMap<Leaf>("arr").empty());
    EXPECT_EQ(
        attempt(R"({"a": null})",
                [](const JsonReader& reader) { return std::to_string(reader.recordMap<Leaf>("v").size()); }),
        "error v.a: expected an object, found null");
    EXPECT_EQ(r.optTrimmedText("padded"), QStringLiteral("Ann"));
    EXPECT_FALSE(r.optTrimmedText("missing"));
    EXPECT_THROW(r.optTrimmedText("arr"), JsonReadError);

    const Json written = JsonWriter()
                             .put("prices", r.realMap("prices"))
                             .put("keys", r.textFormMap("keys"))
                             .put("styles", styles)
                             .take();
    EXPECT_EQ(written.dump(), R"({"prices":{"z":10.0,"b":12.5},"keys":{"n":"1","none":"null","flag":"false",)"
                              R"("t":"x"},"styles":{"b":{"name":"x"},"a":{"name":"y"}}})");
}

TEST(JsonReader, CleanedNumbersAndTextForms) {
    struct Case {
        const char* value;
        std::string cleanedInt;
        std::string cleanedReal;
        std::string textForms;
    };
    auto forms = [](const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); };
    const Case cases[] = {
        {nullptr, "none", "none", "error : "},
        {"null", "none", "none", "error : "},
        {R"(" 12 ")", "12", "12.000000", "error v: expected an array, found text"},
        {R"("3.9")", "3", "3.900000", ""},
        {R"("1,250.00")", "none", "none", ""},
        {R"("")", "none", "none", ""},
        {"-3.9", "-3", "-3.900000", ""},
        {"true", "error v: expected a number, found a boolean", "error v: expected a number, found a boolean",
         ""},
        {R"("1e999")", "error v: number out of integer range", "inf", ""},
        {R"([1, "a", null, 2.0])", "error v: expected a number, found an array", "", "1|a|null|2.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optCleanedInt("v")); }),
                  c.cleanedInt)
            << (c.value ? c.value : "missing");
        if (!c.cleanedReal.empty()) {
            EXPECT_EQ(attempt(c.value, [](const JsonReader& r) { return show(r.optCleanedReal("v")); }),
                      c.cleanedReal)
                << (c.value ? c.value : "missing");
        }
        if (!c.textForms.empty() && c.textForms != "error : ") {
            EXPECT_EQ(attempt(c.value,
                              [&](const JsonReader& r) {
                                  return forms(r.optTextForms("v").value_or(QStringList{}));
                              }),
                      c.textForms)
                << (c.value ? c.value : "missing");
        }
    }
    const Json j =
        Json::parse(R"({"list": [1, true], "text": "x", "map": {"b": 2, "a": null}, "objs": [{}, 1]})");
    const JsonReader r(j);
    EXPECT_EQ(forms(r.textFormList("list")), "1|true");
    EXPECT_TRUE(r.textFormList("text").isEmpty());
    const auto entries = r.textFormMap("map");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.entryAt(0),
              std::make_pair(QStringLiteral("b"), QStringLiteral("2")));  // answer order kept
    EXPECT_EQ(entries.entryAt(1).second, QStringLiteral("null"));
    EXPECT_TRUE(r.textFormMap("list").empty());
    EXPECT_EQ(r.objectsIfList("objs")->size(), 1u);
    EXPECT_FALSE(r.objectsIfList("map"));
    EXPECT_FALSE(r.optObjectList("missing"));
    EXPECT_THROW(r.optObjectList("objs"), JsonReadError);
}

TEST(JsonReader, MapsOfRecordsAndTextLists) {
    const Json j = Json::parse(R"({"leaves": {"x": {"name": "a"}}, "bad": {"x": {"name": 1}}, "list": [],
        "lists": {"k": ["a", "b"]}, "badLists": {"k": "a"}})");
    const JsonReader r(j);
    EXPECT_EQ(r.optMapOf<Leaf>("leaves")->at(QStringLiteral("x")).name, QStringLiteral("a"));
    EXPECT_FALSE(r.optMapOf<Leaf>("missing"));
    EXPECT_TRUE(r.mapOfIfObject<Leaf>("list").empty());
    EXPECT_EQ(attempt(R"({"x": {"name": 1}})",
                      [](const JsonReader& rr) { return std::to_string(rr.optMapOf<Leaf>("v")->size()); }),
              "error v.x.name: expected text, found an integer");
    EXPECT_THROW(r.optMapOf<Leaf>("list"), JsonReadError);
    EXPECT_EQ(r.textListMap("lists").at(QStringLiteral("k")).size(), 2);
    EXPECT_THROW(r.textListMap("badLists"), JsonReadError);
    const std::map<QString, Leaf> leaves{{QStringLiteral("x"), Leaf{QStringLiteral("a")}}};
    EXPECT_EQ(JsonWriter().put("m", leaves).take(), Json::parse(R"({"m": {"x": {"name": "a"}}})"));
}

// ---- the order of map entries, which users see and the backend gets back

std::vector<std::string> objectKeys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

template <typename T>
std::vector<std::string> mapKeys(const OrderedTextMap<T>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key.toStdString());
    return keys;
}

TEST(RecordKeyOrder, CrmWorkflowDefaultsKeepTheirListedOrder) {
    const std::vector<std::string> listed{"quote_created",
                                          "drawing_created",
                                          "quote_sent",
                                          "quote_accepted_internally",
                                          "quote_accepted_by_client",
                                          "quote_rejected",
                                          "contract_signed",
                                          "contract_sent",
                                          "deposit_paid",
                                          "order_created",
                                          "fabrication_scheduled",
                                          "template_completed",
                                          "fabrication_completed",
                                          "installation_scheduled",
                                          "installation_completed",
                                          "invoice_created",
                                          "invoice_paid",
                                          "template_scheduled",
                                          "measurement_scheduled",
                                          "measurement_completed",
                                          "layout_scheduled",
                                          "layout_completed",
                                          "delivery_scheduled",
                                          "delivery_completed",
                                          "inspection_completed",
                                          "repair_scheduled",
                                          "repair_completed",
                                          "all_activities_completed"};
    const CrmWorkflowSettings defaults = CrmWorkflowSettings::defaults();
    EXPECT_EQ(mapKeys(defaults.automaticTransitions), listed);
    EXPECT_EQ(objectKeys(defaults.toJson()["automatic_transitions"]), listed);
    const AutoTransitionRule& contractSent =
        defaults.automaticTransitions.at(QStringLiteral("contract_sent"));
    EXPECT_FALSE(contractSent.enabled);
    EXPECT_FALSE(contractSent.fromSlug);
    EXPECT_EQ(contractSent.toSlug, QStringLiteral("template"));

    const std::vector<std::string> week{"monday", "tuesday",  "wednesday", "thursday",
                                        "friday", "saturday", "sunday"};
    const CalendarSettings calendar = CalendarSettings::defaultSettings();
    EXPECT_EQ(mapKeys(calendar.workHours), week);
    EXPECT_EQ(objectKeys(calendar.toJson()["work_hours"]), week);
    EXPECT_EQ(mapKeys(calendar.defaultDurations),
              (std::vector<std::string>{"template", "fabrication", "install"}));
}

struct OrderCase {
    const char* record;
    std::function<Json(const Json&)> readAndWrite;
    const char* answer;
    std::vector<std::string> orderedKeys;  // the record's maps, each sent out of alphabetical order
};

template <typename T>
std::function<Json(const Json&)> throughRecord() {
    return [](const Json& json) { return T::fromJson(json).toJson(); };
}

TEST(RecordKeyOrder, BackendOrderSurvivesReadAndWrite) {
    const std::vector<OrderCase> cases{
        {"CrmWorkflowSettings",
         throughRecord<CrmWorkflowSettings>(),
         R"({"automatic_transitions": {"quote_sent": {"to_slug": "quoted"}, "deposit_paid": {},
             "contract_signed": {"enabled": false}}})",
         {"automatic_transitions"}},
        {"JobWorkflowSettings",
         throughRecord<JobWorkflowSettings>(),
         R"({"checklist_templates": {"Install": ["Level", "Seal"], "Demo": ["Tear out"], "Cabinets": []},
             "checklist_category_stages": {"Install": "installation", "Demo": "template"},
             "checklist_category_icons": {"Install": "build", "Cabinets": "inventory", "Demo": "warning"},
             "checklist_category_colors": {"Install": "#FF9800", "Demo": "#2196F3"}})",
         {"checklist_templates", "checklist_category_stages", "checklist_category_icons",
          "checklist_category_colors"}},
        {"CalendarSettings",
         throughRecord<CalendarSettings>(),
         R"({"work_hours": {"monday": {"start": "08:00", "end": "17:00", "enabled": true},
               "tuesday": {"start": "08:00", "end": "17:00", "enabled": true},
               "sunday": {"start": "08:00", "end": "12:00", "enabled": false}},
             "time_slot_duration": 30, "default_durations": {"template": 120, "install": 240, "delivery": 60},
             "blocked_days": [], "holidays": [], "auto_schedule_enabled": true, "buffer_time_minutes": 15,
             "daily_sqft_targets": {"template": 300, "fabrication": 120.5, "install": 200}})",
         {"work_hours", "default_durations", "daily_sqft_targets"}},
        {"ActivityColorSettings",
         throughRecord<ActivityColorSettings>(),
         R"({"colors": {"template": "#111111", "install": "#222222", "delivery": "#333333"}})",
         {"colors"}},
        {"ClientStorage",
         throughRecord<ClientStorage>(),
         R"({"files_by_type": {"pdf": {"count": 3, "bytes": 10}, "image": {"count": 1, "bytes": 5},
             "dwg": {"count": 2, "bytes": 7}}})",
         {"files_by_type"}},
        {"EmailSettings",
         throughRecord<EmailSettings>(),
         R"({"mail_routing": {"quote": "own", "invoice": "company", "contract": "own"},
             "reply_to_routing": {"quote": "sender", "invoice": "company"}})",
         {"mail_routing", "reply_to_routing"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Json answer = Json::parse(c.answer);
        const Json written = c.readAndWrite(answer);
        for (const std::string& key : c.orderedKeys) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(written.contains(key));
            EXPECT_EQ(objectKeys(written[key]), objectKeys(answer[key]));
        }
    }
}

TEST(OrderedTextMap, KeysStayUniqueAndInPlace) {
    OrderedTextMap<int> map{{QStringLiteral("b"), 1}, {QStringLiteral("a"), 2}, {QStringLiteral("b"), 3}};
    EXPECT_EQ(mapKeys(map), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.at(QStringLiteral("b")), 3);

    EXPECT_FALSE(map.emplace(QStringLiteral("a"), 9).second);  // an existing entry is left as it is
    EXPECT_EQ(map.at(QStringLiteral("a")), 2);
    EXPECT_FALSE(map.insert_or_assign(QStringLiteral("b"), 4).second);
    map[QStringLiteral("c")] = 5;
    EXPECT_EQ(map, (OrderedTextMap<int>{
                       {QStringLiteral("b"), 4}, {QStringLiteral("a"), 2}, {QStringLiteral("c"), 5}}));

    EXPECT_EQ(map.erase(QStringLiteral("a")), 1u);
    EXPECT_EQ(map.erase(QStringLiteral("a")), 0u);
    EXPECT_EQ(mapKeys(map), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(map.contains(QStringLiteral("a")));
    EXPECT_THROW((void)map.at(QStringLiteral("a")), std::out_of_range);
    // The same entries in another order are another map: the order is what users see.
    EXPECT_NE(map, (OrderedTextMap<int>{{QStringLiteral("c"), 5}, {QStringLiteral("b"), 4}}));
}

}  // namespace
}  // namespace hm
