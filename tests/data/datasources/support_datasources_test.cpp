#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/errors/app_exception.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/support_chat_datasource.h"
#include "data/datasources/support_datasource.h"
#include "data/json/json_read_error.h"
#include "data/repositories/support_repository.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

const char* kTicket =
    R"({"id": "t1", "ticket_number": "T-1", "subject": "Help", "category": "billing", "priority": "high", "status": "open"})";

QStringList partNames(const RecordedRequest& request) {
    QStringList names;
    for (const MultipartPart& part : parseMultipart(request))
        names << part.name + '=' + (part.filename.isEmpty() ? part.data : part.filename);
    return names;
}

TEST(SupportDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<SupportDataSource>(f.api);
    const std::vector<PendingAttachment> none;
    const SupportTicketDetails noDetails;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"first page", ignoring<SupportTicketsPage>([=] { return source->getTickets(1); }),
         "GET", "/api/v1/support/tickets", "page=1", ""},
        {"page by status", ignoring<SupportTicketsPage>([=] { return source->getTickets(2, TicketStatus::inProgress); }),
         "GET", "/api/v1/support/tickets", "page=2&status=in_progress", ""},
        {"one", ignoring<SupportTicket>([=] { return source->getTicket("t1"); }),
         "GET", "/api/v1/support/tickets/t1", "", ""},
        {"delete message", ignoring<void>([=] { return source->deleteMessage("m/1", "t1"); }),
         "DELETE", "/api/v1/support/tickets/t1/messages/m%2F1", "", ""},
        {"resolve", ignoring<void>([=] { return source->resolveTicket("t1"); }),
         "POST", "/api/v1/support/tickets/t1/resolve", "", ""},
        {"reopen without reason", ignoring<void>([=] { return source->reopenTicket("t1"); }),
         "POST", "/api/v1/support/tickets/t1/reopen", "", "{}"},
        {"reopen", ignoring<void>([=] { return source->reopenTicket("t1", QStringLiteral("again")); }),
         "POST", "/api/v1/support/tickets/t1/reopen", "", R"({"reason": "again"})"},
        {"rate", ignoring<void>([=] { return source->rateTicket(std::nullopt, 5, "t1"); }),
         "POST", "/api/v1/support/tickets/t1/rate", "", R"({"rating": 5})"},
        {"rate with comment", ignoring<void>([=] { return source->rateTicket(QStringLiteral("great"), 4, "t1"); }),
         "POST", "/api/v1/support/tickets/t1/rate", "", R"({"rating": 4, "comment": "great"})"},
        {"message", ignoring<void>([=] { return source->addMessage(none, "hi", std::nullopt, "t1"); }),
         "POST", "/api/v1/support/tickets/t1/messages", "", std::nullopt},
        {"create", ignoring<SupportTicket>([=] { return source->createTicket("S", "D", TicketCategory::bugReport, TicketPriority::low, noDetails); }),
         "POST", "/api/v1/support/tickets", "", std::nullopt},
    };
    // clang-format on
    expectRequests(f, rows, QByteArray(R"({"data": )") + kTicket + "}");
}

TEST(SupportDataSourceTest, TicketFormsCarryGivenFieldsAndEveryAttachment) {
    ClientFixture f;
    SupportDataSource source(f.api);
    SupportRepository repository(std::make_shared<SupportDataSource>(f.api));
    f.backend.setCatchAll(
        [](const RecordedRequest&) { return Answer::rawJson(QByteArray(R"({"data": )") + kTicket + "}"); });
    const std::vector<PendingAttachment> files{{"a.png", "A"}, {"b.pdf", "B"}, {"c.txt", "C"}};
    const std::vector<PendingAttachment> noFiles;
    const std::vector<PendingAttachment> firstFile{files[0]};
    const SupportTicketDetails noDetails;

    ASSERT_TRUE(runTask(source.createTicket("S", "D", TicketCategory::featureRequest, TicketPriority::urgent,
                                            noDetails, files))
                    .value);
    EXPECT_EQ(partNames(f.backend.lastRequest()).join(u','),
              "subject=S,description=D,category=feature_request,priority=urgent,attachments[]=a.png,"
              "attachments[]=b.pdf,attachments[]=c.txt");

    SupportTicketDetails details;
    details.stepsToReproduce = "1";
    details.actualBehavior = "crash";
    details.appContext = "ctx";
    ASSERT_TRUE(
        runTask(source.createTicket("S", "D", TicketCategory::bugReport, TicketPriority::high, details))
            .value);
    EXPECT_EQ(partNames(f.backend.lastRequest()).join(u','),
              "subject=S,description=D,category=bug_report,priority=high,steps_to_reproduce=1,actual_"
              "behavior=crash,"
              "app_context=ctx");

    // The screens' form leaves the bug fields out.
    ASSERT_TRUE(runTask(repository.createTicket(QStringLiteral("ctx"), noFiles, TicketCategory::general, "D",
                                                TicketPriority::medium, "S", QStringLiteral("crm")))
                    .value);
    EXPECT_EQ(partNames(f.backend.lastRequest()).join(u','),
              "subject=S,description=D,category=general,priority=medium,system_module=crm,app_context=ctx");

    ASSERT_FALSE(taskFailure(source.addMessage(firstFile, "hi", TicketStatus::resolved, "t1")));
    EXPECT_EQ(partNames(f.backend.lastRequest()).join(u','),
              "message=hi,status=resolved,attachments[]=a.png");
}

TEST(SupportDataSourceTest, TicketPagesReadBothForms) {
    const std::string row = std::string("[") + kTicket + "]";
    struct Case {
        const char* name;
        std::string body;
        qsizetype tickets;
        qint64 total, pages, open, closed;
    };
    const std::vector<Case> cases = {
        {"paged",
         R"({"data": {"data": )" + row +
             R"(, "pagination": {"total": 31, "total_pages": 4}, "counts": {"open": 5, "closed": 26}}})",
         1, 31, 4, 5, 26},
        {"flat", R"({"data": )" + row + "}", 1, 0, 1, 0, 0},
        {"no rows", R"({"data": {"pagination": {"total": 0}}})", 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SupportTicketsPage page = SupportDataSource::readTicketsPage(Json::parse(c.body));
        EXPECT_EQ(page.tickets.size(), c.tickets);
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(page.totalPages, c.pages);
        EXPECT_EQ(page.openCount, c.open);
        EXPECT_EQ(page.closedCount, c.closed);
    }
}

TEST(SupportDataSourceTest, DownloadGivesBackTheSavePath) {
    ClientFixture f;
    SupportDataSource source(f.api);
    QTemporaryDir dir;
    const QString target = dir.filePath("log.txt");
    f.backend.on("GET", "/api/v1/support/tickets/t1/attachments/a1/download",
                 Answer::text("file body", "text/plain"));
    const auto saved = runTask(source.downloadAttachment("a1", target, "t1"));
    ASSERT_TRUE(saved.value) << saved.failureText();
    EXPECT_EQ(*saved.value, target);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "file body");

    f.backend.on("GET", "/api/v1/support/tickets/t1/attachments/a2/download", Answer::error(404, "gone"));
    EXPECT_TRUE(runTask(source.downloadAttachment("a2", target, "t1")).failedWith<AppException>());
}

const char* kSession = R"({"id": 9, "user_id": 1, "kind": "concierge"})";
const char* kChatMessage = R"({"id": 3, "session_id": 9, "role": "assistant", "content": "Done"})";

TEST(SupportChatDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<SupportChatDataSource>(f.api);
    const std::vector<Json> noAttachments;
    const std::vector<Json> attachments{
        Json::parse(R"({"path": "p/1", "mime": "image/png", "size": 12, "url": "x"})")};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"session", ignoring<SupportChatSessionBundle>([=] { return source->getOrCreateSession("concierge"); }),
         "GET", "/api/v1/support/chat/session", "kind=concierge", ""},
        {"given session", ignoring<SupportChatSessionBundle>([=] { return source->getOrCreateSession("human", QStringLiteral("9")); }),
         "GET", "/api/v1/support/chat/session", "kind=human&session_id=9", ""},
        {"poll from start", ignoring<SupportChatSessionBundle>([=] { return source->pollMessages(std::nullopt, "concierge", "9"); }),
         "GET", "/api/v1/support/chat/messages", "kind=concierge&session_id=9", ""},
        {"poll after", ignoring<SupportChatSessionBundle>([=] { return source->pollMessages(QStringLiteral("3"), "concierge", "9"); }),
         "GET", "/api/v1/support/chat/messages", "kind=concierge&after=3&session_id=9", ""},
        {"send", ignoring<SupportChatSendResult>([=] { return source->sendMessage("hi", noAttachments, "concierge"); }),
         "POST", "/api/v1/support/chat/messages", "", R"({"content": "hi", "kind": "concierge"})"},
        {"send with attachment", ignoring<SupportChatSendResult>([=] { return source->sendMessage("hi", attachments, "human"); }),
         "POST", "/api/v1/support/chat/messages", "",
         R"({"content": "hi", "kind": "human", "attachments": [{"path": "p/1", "mime": "image/png", "size": 12}]})"},
        {"confirm", ignoring<std::optional<SupportChatMessage>>([=] { return source->confirmAction("a1"); }),
         "POST", "/api/v1/support/chat/actions/a1/confirm", "", ""},
        {"cancel", ignoring<std::optional<SupportChatMessage>>([=] { return source->cancelAction("a1"); }),
         "POST", "/api/v1/support/chat/actions/a1/cancel", "", ""},
        {"human start", ignoring<SupportChatSessionBundle>([=] { return source->startHumanChat(); }),
         "POST", "/api/v1/support/chat/human/start", "", ""},
        {"human end", ignoring<void>([=] { return source->endHumanChat(); }),
         "POST", "/api/v1/support/chat/human/end", "", ""},
        {"upload", ignoring<Json>([=] { return source->uploadAttachment("bytes", "shot.png", "human"); }),
         "POST", "/api/v1/support/chat/attachments", "", std::nullopt},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {}})");
    EXPECT_EQ(partNames(f.backend.lastRequest()).join(u','), "kind=human,file=shot.png");
}

TEST(SupportChatDataSourceTest, ActionsKeepTheBackendsMessageEvenWhenRefused) {
    ClientFixture f;
    SupportChatDataSource source(f.api);
    const QByteArray withMessage = QByteArray(R"({"data": {"message": )") + kChatMessage + "}}";
    f.backend.on("POST", "/api/v1/support/chat/actions/ok/confirm", Answer::rawJson(withMessage));
    f.backend.on("POST", "/api/v1/support/chat/actions/refused/confirm", Answer::rawJson(withMessage, 422));
    f.backend.on("POST", "/api/v1/support/chat/actions/silent/confirm", Answer::rawJson(R"({"data": {}})"));
    f.backend.on("POST", "/api/v1/support/chat/actions/broken/cancel",
                 Answer::rawJson(R"({"message": "no"})", 500));

    for (const char* id : {"ok", "refused"}) {
        SCOPED_TRACE(id);
        const auto result = runTask(source.confirmAction(id));
        ASSERT_TRUE(result.value) << result.failureText();
        ASSERT_TRUE(result.value->has_value());
        EXPECT_EQ((*result.value)->content, QStringLiteral("Done"));
    }
    const auto silent = runTask(source.confirmAction("silent"));
    ASSERT_TRUE(silent.value);
    EXPECT_FALSE(silent.value->has_value());
    EXPECT_TRUE(runTask(source.cancelAction("broken")).failedWith<AppException>());
}

TEST(SupportChatDataSourceTest, AnswersRead) {
    ClientFixture f;
    SupportChatDataSource source(f.api);
    const std::vector<Json> none;
    f.backend.on("GET", "/api/v1/support/chat/session", Answer::rawJson(R"({"data": {"session": null}})"));
    const auto bare = runTask(source.getOrCreateSession("concierge"));
    ASSERT_TRUE(bare.value) << bare.failureText();
    EXPECT_FALSE(bare.value->session);
    EXPECT_TRUE(bare.value->messages.empty());
    f.backend.on("GET", "/api/v1/support/chat/session", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(source.getOrCreateSession("concierge")).failedWith<JsonReadError>());

    f.backend.on("POST", "/api/v1/support/chat/messages",
                 Answer::rawJson(QByteArray(R"({"data": {"session": )") + kSession + R"(, "message": )" +
                                 kChatMessage + "}}"));
    const auto sent = runTask(source.sendMessage("hi", none, "concierge"));
    ASSERT_TRUE(sent.value) << sent.failureText();
    EXPECT_EQ(sent.value->session.id, "9");
    EXPECT_EQ(sent.value->message.id, "3");
    f.backend.on("POST", "/api/v1/support/chat/messages",
                 Answer::rawJson(QByteArray(R"({"data": {"session": )") + kSession + "}}"));
    EXPECT_TRUE(runTask(source.sendMessage("hi", none, "concierge")).failedWith<JsonReadError>());
}

}  // namespace
}  // namespace hm::test
