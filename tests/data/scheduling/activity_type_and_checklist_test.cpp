#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/scheduling/activity_checklist_item.h"
#include "data/models/scheduling/activity_internal_note.h"
#include "data/models/scheduling/company_activity_type.h"
#include "data/models/scheduling/schedule_template.h"
#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(ActivityChecklistItem, DefaultsAndLenientNumbers) {
    const auto item = ActivityChecklistItem::fromJson(
        parse(R"({"id": "i1", "activity_id": "a1", "title": "Photo of the site"})"));
    EXPECT_FALSE(item.isRequired || item.requiresPhoto || item.requiresNote || item.isCompleted);
    EXPECT_EQ(item.sortOrder, 0);
    EXPECT_FALSE(item.phase || item.completedBy || item.photos);
    const Json out = item.toJson();
    EXPECT_EQ(out.size(), 17u);
    EXPECT_TRUE(out["phase"].is_null() && out["photos"].is_null());

    struct Case {
        const char* sortOrder;
        const char* completedBy;
        qint64 sort;
        std::optional<qint64> by;
    };
    for (const Case& c : {Case{R"("3")", R"("12")", 3, 12}, Case{"2.9", "7.5", 2, 7},
                          Case{R"("x")", R"("x")", 0, std::nullopt}, Case{"true", "[1]", 0, std::nullopt}}) {
        Json j = parse(R"({"id": "i", "activity_id": "a", "title": "t"})");
        j["sort_order"] = parse(c.sortOrder);
        j["completed_by"] = parse(c.completedBy);
        const auto read = ActivityChecklistItem::fromJson(j);
        EXPECT_EQ(read.sortOrder, c.sort) << c.sortOrder;
        EXPECT_EQ(read.completedBy, c.by) << c.completedBy;
    }
    const auto during = ActivityChecklistItem::fromJson(
        parse(R"({"id": "i", "activity_id": "a", "title": "t", "phase": "during", "photos": []})"));
    EXPECT_EQ(during.phase, ChecklistPhase::during);
    EXPECT_EQ(test::roundTrip(during), during);
    EXPECT_EQ(readError<ActivityChecklistItem>(
                  R"({"id": "i", "activity_id": "a", "title": "t", "phase": "setup"})"),
              "phase: `setup` is not one of the supported values: before, during, after");
}

TEST(ActivityPhoto, LenientCoordinatesAndGroups) {
    const auto photo = ActivityPhoto::fromJson(
        parse(R"({"id": "p", "activity_id": "a", "type": "sideways", "path": "x.jpg", "latitude": " 41.25 ",
                  "longitude": "north"})"));
    EXPECT_EQ(photo.latitude, 41.25);
    EXPECT_FALSE(photo.longitude);
    EXPECT_EQ(photo.uploadedBy, 0);
    EXPECT_EQ(photo.type, QStringLiteral("sideways"));
    EXPECT_EQ(photo.toJson().size(), 14u);

    const auto group =
        ProjectActivityPhotoGroup::fromJson(parse(R"({"activity_id": "a", "type": "install"})"));
    EXPECT_TRUE(group.photos.empty());
    EXPECT_EQ(group.displayType(), QStringLiteral("install"));
    EXPECT_EQ(readError<ProjectActivityPhotoGroup>(R"({"activity_id": "a", "type": "t", "photos": {}})"),
              "photos: expected an array, found an object");
}

TEST(ActivityTypes, BuiltInTableAndCompanyTypes) {
    const auto system = systemActivityTypes();
    EXPECT_EQ(system.size(), 13u);
    EXPECT_EQ(std::count(system.begin(), system.end(), ScheduledActivityType::custom), 0);
    EXPECT_EQ(enumJsonText(ScheduledActivityType::custom), QStringLiteral("__custom__"));
    EXPECT_EQ(enumLabelKey(ScheduledActivityType::custom), "customPayment");
    EXPECT_EQ(enumTextForm(ScheduledActivityType::template_),
              QStringLiteral("ScheduledActivityType.template"));
    EXPECT_TRUE(activityTypeLook(ScheduledActivityType::layout).mirroredIcon);

    const auto type = CompanyActivityType::fromJson(parse(R"({"id": 7, "key": "pool", "name": "Pool opening",
        "default_duration_minutes": 45.9, "counts_as": [1, "install"]})"));
    EXPECT_EQ(type.id, QStringLiteral("7"));
    EXPECT_EQ(type.defaultDurationMinutes, 45);
    EXPECT_EQ(type.countsAs, (QStringList{QStringLiteral("1"), QStringLiteral("install")}));
    EXPECT_TRUE(type.tracksTime && type.requiresTravel && type.isActive);
    EXPECT_EQ(type.toJson().size(), 13u);
    EXPECT_TRUE(type.toJson()["default_assignee_id"].is_null());
    EXPECT_EQ(test::roundTrip(type), type);
    EXPECT_TRUE(CompanyActivityType::fromJson(parse(R"({"key": "k", "name": "n", "counts_as": "install"})"))
                    .countsAs.isEmpty());
    EXPECT_EQ(readError<CompanyActivityType>(R"({"key": "k", "name": "n", "sort_order": "1"})"),
              "sort_order: expected a number, found text");

    struct Colour {
        const char* hex;
        quint32 argb;
    };
    for (const Colour& c :
         {Colour{"#2E7D32", 0xFF2E7D32}, Colour{"2E7D32", 0xFF2E7D32}, Colour{"#802E7D32", 0x802E7D32},
          Colour{"#FFF", 0x00000FFF}, Colour{"green", 0xFF607D8B}, Colour{"", 0xFF607D8B}}) {
        CompanyActivityType t;
        t.colorHex = QString::fromLatin1(c.hex);
        EXPECT_EQ(t.color(), c.argb) << c.hex;
    }
    CompanyActivityType icon;
    for (const auto& [name, expected] :
         {std::pair{"handyman", "handyman"}, std::pair{"Handyman", "event"}, std::pair{"rocket", "event"}}) {
        icon.iconName = QString::fromLatin1(name);
        EXPECT_EQ(icon.icon(), QString::fromLatin1(expected)) << name;
    }
    EXPECT_EQ(CompanyActivityType::iconNames().size(), 80);
}

TEST(ScheduleTemplate, ItemsAndSpan) {
    const auto empty = ScheduleTemplate::fromJson(parse(R"({"name": "Kitchen"})"));
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.spanDays(), 0);
    EXPECT_EQ(empty.id, QStringLiteral("null"));

    const auto tpl = ScheduleTemplate::fromJson(parse(R"({"id": 3, "name": "Kitchen", "items": [
        {"activity_type": "template", "offset_days": 0}, {"activity_type": "install", "offset_days": 5},
        {"activity_type": "pool", "offset_days": 2, "participant_ids": [12, 7.9]}]})"));
    EXPECT_EQ(tpl.spanDays(), 5);
    EXPECT_EQ(tpl.items[2].participantIds, (std::vector<qint64>{12, 7}));
    EXPECT_EQ(test::roundTrip(tpl), tpl);

    const auto bare = ScheduleTemplateItem::fromJson(parse(R"({"activity_type": "install"})"));
    EXPECT_TRUE(bare.syncToGoogle);
    const Json out = bare.toJson();
    EXPECT_TRUE(out["start_time"].is_null() && out["duration_minutes"].is_null() && out["notes"].is_null());
    EXPECT_EQ(out["participant_ids"], Json::array());
    EXPECT_EQ(readError<ScheduleTemplateItem>(R"({"activity_type": "x", "participant_ids": [1, "2"]})"),
              "participant_ids[1]: expected a number, found text");
}

TEST(ActivityInternalNote, IdsAndDefaults) {
    const auto note = ActivityInternalNote::fromJson(parse(R"({"id": 12, "activity_id": 40})"));
    EXPECT_EQ(note.id, QStringLiteral("12"));
    EXPECT_EQ(note.activityId, QStringLiteral("40"));
    EXPECT_FALSE(note.canEdit || note.canDelete || note.body);
    EXPECT_TRUE(note.attachments.empty());
    EXPECT_TRUE(note.toJson()["body"].is_null());
    const auto file = ActivityInternalNoteAttachment::fromJson(
        parse(R"({"original_name": "a.pdf", "mime_type": "application/pdf"})"));
    EXPECT_EQ(file.size, 0);
    EXPECT_FALSE(file.isImage);
    EXPECT_EQ(readError<ActivityInternalNote>(R"({"attachments": [{"original_name": "a"}]})"),
              "attachments[0].mime_type: a value is required");
    EXPECT_EQ(readError<ActivityInternalNote>(R"({"created_at": "yesterday"})"),
              "created_at: invalid date format: yesterday");
}

}  // namespace
}  // namespace hm
