#include "data/datasources/support_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/form_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

void addAttachments(FormBuilder& form, const std::vector<PendingAttachment>& attachments) {
    for (const PendingAttachment& attachment : attachments)
        form.file({QStringLiteral("attachments[]"),
                   attachment.fileName,
                   MultipartBody::contentTypeForFileName(attachment.fileName),
                   attachment.bytes,
                   {}});
}

}  // namespace

SupportTicketsPage SupportDataSource::readTicketsPage(const Json& body) {
    const Json envelope = Env::dataIfObject(Env::body(body));
    SupportTicketsPage page;
    if (const Json* rows = Env::find(envelope, "data"); rows && rows->is_array())
        page.tickets = convertAll<SupportTicket>(Env::list(rows));
    const Json pagination = Env::map(Env::find(envelope, "pagination"));
    const Json counts = Env::map(Env::find(envelope, "counts"));
    page.total = Env::count(pagination, "total");
    page.totalPages = Env::count(pagination, "total_pages", 1);
    page.openCount = Env::count(counts, "open");
    page.closedCount = Env::count(counts, "closed");
    return page;
}

QCoro::Task<SupportTicketsPage> SupportDataSource::getTickets(int page,
                                                              std::optional<TicketStatus> status) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), page);
    if (status) query.add(QStringLiteral("status"), enumJsonText(*status));
    const HttpResponse response = co_await get(QStringLiteral("/support/tickets"), query);
    co_return readTicketsPage(response.data);
}

QCoro::Task<SupportTicket> SupportDataSource::getTicket(QString ticketId) const {
    const HttpResponse response = co_await get(ApiConstants::supportTicketById(ticketId));
    co_return SupportTicket::fromJson(answers::dataMap(response));
}

QCoro::Task<SupportTicket> SupportDataSource::createTicket(QString subject, QString description,
                                                           TicketCategory category, TicketPriority priority,
                                                           SupportTicketDetails details,
                                                           std::vector<PendingAttachment> attachments) const {
    FormBuilder form;
    form.add(QStringLiteral("subject"), subject)
        .add(QStringLiteral("description"), description)
        .add(QStringLiteral("category"), enumJsonText(category))
        .add(QStringLiteral("priority"), enumJsonText(priority))
        .opt(QStringLiteral("steps_to_reproduce"), details.stepsToReproduce)
        .opt(QStringLiteral("system_module"), details.systemModule)
        .opt(QStringLiteral("expected_behavior"), details.expectedBehavior)
        .opt(QStringLiteral("actual_behavior"), details.actualBehavior)
        .opt(QStringLiteral("app_context"), details.appContext);
    addAttachments(form, attachments);
    const HttpResponse response = co_await postForm(QStringLiteral("/support/tickets"), form.build());
    co_return SupportTicket::fromJson(answers::dataMap(response));
}

QCoro::Task<void> SupportDataSource::addMessage(std::vector<PendingAttachment> attachments, QString message,
                                                std::optional<TicketStatus> status, QString ticketId) const {
    FormBuilder form;
    form.add(QStringLiteral("message"), message);
    if (status) form.add(QStringLiteral("status"), enumJsonText(*status));
    addAttachments(form, attachments);
    co_await postForm(ApiConstants::supportTicketMessages(ticketId), form.build());
}

QCoro::Task<void> SupportDataSource::deleteMessage(QString messageId, QString ticketId) const {
    co_await del(ApiConstants::supportTicketMessages(ticketId) + u'/' + ApiConstants::segment(messageId));
}

QCoro::Task<void> SupportDataSource::resolveTicket(QString ticketId) const {
    co_await post(ApiConstants::supportTicketResolve(ticketId));
}

QCoro::Task<void> SupportDataSource::reopenTicket(QString ticketId, std::optional<QString> reason) const {
    co_await post(ApiConstants::supportTicketReopen(ticketId), BodyBuilder().opt("reason", reason).build());
}

QCoro::Task<void> SupportDataSource::rateTicket(std::optional<QString> comment, int rating,
                                                QString ticketId) const {
    const Json body = BodyBuilder().set("rating", rating).opt("comment", comment);
    co_await post(ApiConstants::supportTicketRate(ticketId), body);
}

QCoro::Task<QString> SupportDataSource::downloadAttachment(QString attachmentId, QString savePath,
                                                           QString ticketId) const {
    const QString path = ApiConstants::supportTicketAttachmentDownload(ticketId, attachmentId);
    const std::shared_ptr<ApiClient> client = apiClient();
    std::function<QCoro::Task<HttpResponse>()> run = [client, path, savePath] {
        return client->download(path, savePath);
    };
    co_await apiCall<HttpResponse>(std::move(run));
    co_return savePath;
}

const state::Provider<std::shared_ptr<SupportDataSource>>& supportDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SupportDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SupportDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("supportDataSourceProvider")});
    return provider;
}

}  // namespace hm
