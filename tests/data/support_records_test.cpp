#include <gtest/gtest.h>

#include "data/models/admin/admin_live_feed.h"
#include "data/models/audit_log.h"
#include "data/models/changelog_interaction_summary.h"
#include "data/models/concierge_prefill.h"
#include "data/models/subdomain_check_result.h"
#include "data/models/support_chat_message.h"
#include "data/models/support_chat_pending_action.h"
#include "data/models/support_ticket.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

std::vector<std::string> changedFields(const char* properties, const char* event = "updated") {
    Json j = parse(R"({"id": 1, "created_at": "2024-01-01T00:00:00Z"})");
    j["event"] = event;
    if (properties) j["properties"] = parse(properties);
    std::vector<std::string> out;
    for (const auto& change : AuditLog::fromJson(j).changes()) out.push_back(change.field.toStdString());
    return out;
}

TEST(AuditLog, Changes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(changedFields(nullptr), V{});
    EXPECT_EQ(changedFields("[1]"), V{});
    EXPECT_EQ(
        changedFields(
            R"({"attributes": {"status": "paid", "total": 20}, "old": {"status": "paid", "total": 10}})"),
        V{"total"});
    EXPECT_EQ(changedFields(R"({"attributes": {"a": 1}})", "created"), V{});
    EXPECT_EQ(changedFields(R"({"attributes": {"a": 1, "b": null, "c": "x"}})"), (V{"a", "c"}));
    EXPECT_EQ(changedFields(R"({"attributes": {"n": 2.0, "l": [1]}, "old": {"n": 2, "l": [1]}})"), V{"l"});
    EXPECT_EQ(changedFields(R"({"attributes": {"f": true}, "old": {"f": 1}})"), V{"f"});
    EXPECT_EQ(changedFields(R"({"attributes": "x"})"), V{});

    const AuditLog entry = AuditLog::fromJson(parse(R"({"id": 9, "created_at": "2024-01-01T00:00:00Z",
        "properties": {"attributes": {"total": 20}, "old": {"total": 10}}})"));
    EXPECT_EQ(entry.id, QStringLiteral("9"));
    EXPECT_EQ(entry.subjectType, QString());
    const auto changes = entry.changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].oldValue->get(), Json(10));
    EXPECT_EQ(changes[0].newValue->get(), Json(20));
    EXPECT_EQ(readError<AuditLog>(R"({"id": 1})"), "created_at: a value is required");
    EXPECT_EQ(readError<AuditLog>(R"({"created_at": "2024-01-01", "event": 3})"),
              "event: expected text, found an integer");
}

TEST(ChangelogInteractionSummary, CountsAndOptimisticChanges) {
    struct Case {
        const char* value;
        qint64 count;
    };
    for (const Case& c : {Case{R"("12")", 12}, Case{"3.7", 3}, Case{R"("many")", 0}, Case{"null", 0}}) {
        Json j = Json::object();
        j["likes_count"] = parse(c.value);
        EXPECT_EQ(ChangelogInteractionSummary::fromJson(j).likesCount, c.count) << c.value;
    }
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(Json::object()).version, QString());
    EXPECT_EQ(ChangelogInteractionSummary::fromJson(parse(R"({"version": 2.5})")).version,
              QStringLiteral("2.5"));

    ChangelogInteractionSummary s = ChangelogInteractionSummary::empty(QStringLiteral("1.2.0"));
    s.userReaction = QStringLiteral("like");
    const auto cleared = s.withOptimisticReaction(std::nullopt);
    EXPECT_EQ(cleared.likesCount, 0);
    EXPECT_FALSE(cleared.userReaction);

    s.likesCount = 5;
    s.dislikesCount = 2;
    const auto switched = s.withOptimisticReaction(QStringLiteral("dislike"));
    EXPECT_EQ(switched.likesCount, 4);
    EXPECT_EQ(switched.dislikesCount, 3);
    EXPECT_TRUE(switched.isDisliked());
    const auto same = s.withOptimisticReaction(QStringLiteral("like"));
    EXPECT_EQ(same.likesCount, 5);

    s.commentsCount = 3;
    s.userComment = QStringLiteral("nice");
    EXPECT_EQ(s.withOptimisticComment(QStringLiteral("  ")).commentsCount, 2);
    EXPECT_FALSE(s.withOptimisticComment(QStringLiteral("  ")).userComment);
    EXPECT_EQ(s.withOptimisticComment(QStringLiteral("better ")).commentsCount, 3);
    EXPECT_EQ(s.withOptimisticComment(QStringLiteral("better ")).userComment, QStringLiteral("better "));
    const auto fresh = ChangelogInteractionSummary::empty(QStringLiteral("v"));
    EXPECT_EQ(fresh.withOptimisticComment(std::nullopt).commentsCount, 0);
    EXPECT_EQ(fresh.withOptimisticComment(QStringLiteral("")).commentsCount, 0);

    ChangelogInteractionSummary::Changes keep;
    keep.userReaction = std::nullopt;
    EXPECT_EQ(s.copyWith(keep).userReaction, QStringLiteral("like"));
    keep.clearUserComment = true;
    EXPECT_FALSE(s.copyWith(keep).userComment);
}

TEST(SubdomainAndLiveFeed, EmptyObjectsAndLenientParts) {
    const auto empty = SubdomainCheckResult::fromJson(Json::object());
    EXPECT_FALSE(empty.available || empty.subdomain || empty.error || empty.isReserved() ||
                 empty.isInvalidFormat());
    EXPECT_TRUE(empty.suggestions.isEmpty());
    const auto reserved = SubdomainCheckResult::fromJson(parse(R"({"error": "reserved"})"));
    EXPECT_TRUE(reserved.isReserved());
    EXPECT_FALSE(reserved.isInvalidFormat());
    EXPECT_EQ(readError<SubdomainCheckResult>(R"({"suggestions": ["a", 1]})"),
              "suggestions[1]: expected text, found an integer");

    const AdminLiveFeed feed = AdminLiveFeed::fromJson(Json::object());
    EXPECT_TRUE(feed.events.empty() && feed.online.onlineNow.empty() && feed.online.recentlyActive.empty());
    EXPECT_EQ(feed.stats.today + feed.stats.lastHour + feed.stats.onlineNow + feed.online.activeToday, 0);

    const AdminLiveFeed live =
        AdminLiveFeed::fromJson(parse(R"({"events": [{"id": 17, "created_at": "soon"}, {}],
        "stats": {"today": 4.8}, "online": {"online_now": [{"id": 3}]}})"));
    EXPECT_EQ(live.events[0].id, QStringLiteral("17"));
    EXPECT_EQ(live.events[0].type, QStringLiteral("admin_system"));
    EXPECT_FALSE(live.events[0].createdAt);
    EXPECT_EQ(live.events[1].id, QString());
    EXPECT_EQ(live.stats.today, 4);
    EXPECT_EQ(live.online.onlineNow[0].name, QString());
    EXPECT_EQ(readError<AdminLiveFeed>(R"({"stats": {"today": "4"}})"),
              "stats.today: expected a number, found text");
    EXPECT_EQ(readError<AdminLiveFeed>(R"({"online": []})"), "online: expected an object, found an array");
}

TEST(SupportTicket, ReadingRulesAndRating) {
    const char* base = R"({"id": "t1", "ticket_number": "T-1", "subject": "Help", "category": "bug_report",
        "priority": "high", "status": "waiting_customer")";
    auto with = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const SupportTicket t = SupportTicket::fromJson(with(R"(, "messages_count": 3.9)"));
    EXPECT_EQ(t.status, TicketStatus::waitingCustomer);
    EXPECT_EQ(t.messagesCount, 3);
    EXPECT_FALSE(t.messages);
    EXPECT_FALSE(t.attachments);
    EXPECT_TRUE(t.toJson()["messages"].is_null());
    EXPECT_EQ(t.toJson()["status"], "waiting_customer");
    EXPECT_EQ(SupportTicket::fromJson(with("")).messagesCount, 0);
    EXPECT_TRUE(TicketMessage::fromJson(parse(R"({"id": "m", "message": "x"})")).attachments.empty());
    EXPECT_EQ(TicketMessage::fromJson(parse(R"({"id": "m", "message": "x"})")).toJson()["attachments"],
              Json::array());

    for (const char* status : {R"("on_hold")", R"("Open")"}) {
        Json j = with("");
        j["status"] = parse(status);
        EXPECT_EQ(readError<SupportTicket>(j).rfind("status: `", 0), 0u) << status;
    }
    EXPECT_EQ(readError<SupportTicket>(R"({"id": 5})"), "id: expected text, found an integer");
    EXPECT_EQ(readError<TicketAttachment>(R"({"id": "a", "filename": "f", "size": 120})"),
              "size: expected text, found an integer");
    EXPECT_FALSE(TicketAttachment::fromJson(parse(R"({"id": "a", "filename": "f"})")).isImage);

    struct Case {
        const char* status;
        const char* rating;
        bool canRate;
    };
    for (const Case& c :
         {Case{"closed", "null", true}, Case{"resolved", "4", false}, Case{"in_progress", "null", false}}) {
        Json j = with("");
        j["status"] = c.status;
        j["satisfaction_rating"] = parse(c.rating);
        EXPECT_EQ(SupportTicket::fromJson(j).canRate(), c.canRate) << c.status;
    }
    const SupportTicket full = SupportTicket::fromJson(with(R"(, "messages": [{"id": "m", "message": "x",
        "user": {"name": "Staff", "is_admin": true}, "attachments": [{"id": "a", "filename": "f.png", "is_image": true}]}],
        "attachments": [], "metadata": {"system_module": "quotes"}, "assigned_to": {"name": "Lia"},
        "created_at": "2024-01-01T00:00:00Z")"));
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(SupportChat, SessionsMessagesAndBundles) {
    const auto session = SupportChatSession::fromJson(parse(R"({"id": 42, "user_id": 3.9})"));
    EXPECT_EQ(session.id, QStringLiteral("42"));
    EXPECT_EQ(session.userId, 3);
    EXPECT_EQ(session.kind, QStringLiteral("concierge"));
    EXPECT_TRUE(session.aiEnabled);
    EXPECT_EQ(readError<SupportChatSession>(R"({"id": 1})"), "user_id: a value is required");
    EXPECT_EQ(test::roundTrip(session), session);

    const auto message = SupportChatMessage::fromJson(
        parse(R"({"id": 981, "role": "tool_result", "tool_call": [{"name": "x"}], "created_ticket_id": 5})"));
    EXPECT_EQ(message.id, QStringLiteral("981"));
    EXPECT_EQ(message.sessionId, QStringLiteral("null"));
    EXPECT_EQ(message.role, SupportChatMessageRole::toolResult);
    EXPECT_EQ(message.toJson()["role"], "tool_result");
    EXPECT_TRUE(message.attachments.empty());
    EXPECT_EQ(test::roundTrip(message), message);
    EXPECT_EQ(readError<SupportChatMessage>(R"({"role": "moderator"})"),
              "role: `moderator` is not one of the supported values: user, assistant, system, tool_result");
    EXPECT_EQ(readError<SupportChatMessage>(R"({"role": "user", "attachments": ["x"]})"),
              "attachments[0]: expected an object, found text");

    const auto noSession = SupportChatSessionBundle::fromData(parse(R"({"session": "none"})"));
    EXPECT_FALSE(noSession.session);
    EXPECT_TRUE(noSession.messages.empty());
    const auto bundle = SupportChatSessionBundle::fromData(parse(
        R"({"session": {"id": 1, "user_id": 2}, "messages": [{"role": "user"}, {"role": "assistant"}]})"));
    EXPECT_TRUE(bundle.session);
    EXPECT_EQ(bundle.messages.size(), 2u);
}

TEST(SupportChatPendingAction, FromMetadata) {
    auto read = [](const char* json) { return SupportChatPendingAction::fromMetadata(Json::parse(json)); };
    const auto action = read(R"({"pending_action_id": 17, "summary": "  Create client ", "details": [
        {"label": "Name", "value": " Ana "}, {"label": "Phone", "value": ""}, "text"], "error": "  ",
        "expires_at": "2024-03-05T10:00:00+01:00"})");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->id, QStringLiteral("17"));
    EXPECT_EQ(action->summary, QStringLiteral("Create client"));
    EXPECT_EQ(action->status, SupportChatPendingActionStatus::pending);
    ASSERT_EQ(action->details.size(), 1u);
    EXPECT_EQ(action->details[0].value, QStringLiteral("Ana"));
    EXPECT_FALSE(action->error);
    EXPECT_EQ(action->expiresAt->toIso8601(), QStringLiteral("2024-03-05T09:00:00.000Z"));
    EXPECT_TRUE(action->isExpiredNow(*DateTime::utc(2024, 3, 5, 9, 0, 1)));
    EXPECT_FALSE(action->isExpiredNow(*DateTime::utc(2024, 3, 5, 8, 59)));

    EXPECT_FALSE(read(R"({"pending_action_id": 1, "summary": "s", "status": "Pending"})"));
    EXPECT_FALSE(read(R"({"pending_action_id": 1, "summary": "s", "status": " pending"})"));
    EXPECT_FALSE(read(R"({"pending_action_id": " ", "summary": "s"})"));
    EXPECT_FALSE(read(R"({"pending_action_id": 1})"));
    const auto executed = read(R"({"pending_action_id": 1, "summary": "s", "status": "executed",
        "expires_at": "2000-01-01T00:00:00Z", "error": " boom "})");
    ASSERT_TRUE(executed);
    EXPECT_FALSE(executed->isExpiredNow(*DateTime::utc(2024, 1, 1)));
    EXPECT_EQ(executed->error, QStringLiteral("boom"));
    const auto soon = read(R"({"pending_action_id": 1, "summary": "s", "expires_at": "soon"})");
    EXPECT_FALSE(soon->expiresAt);
    EXPECT_FALSE(soon->isExpiredNow(*DateTime::utc(2024, 1, 1)));

    const auto prefill = ConciergePrefill::fromMetadata(
        Json("client"), parse(R"({"name": "   ", "client_name": " Bob ", "description": 5})"));
    EXPECT_FALSE(prefill.name);
    EXPECT_EQ(prefill.clientName, QStringLiteral("Bob"));
    EXPECT_EQ(prefill.description, QStringLiteral("5"));
}

}  // namespace
}  // namespace hm
