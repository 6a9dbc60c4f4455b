#include "data/datasources/support_chat_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/form_builder.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

SupportChatSessionBundle bundleOf(const HttpResponse& response) {
    return SupportChatSessionBundle::fromData(answers::dataMap(response));
}

Json attachmentReference(const Json& attachment) {
    Json out = Json::object();
    for (const char* key : {"path", "mime", "size"}) {
        const Json* value = Env::find(attachment, key);
        out[key] = value ? *value : Json();
    }
    return out;
}

}  // namespace

std::optional<SupportChatMessage> SupportChatDataSource::messageFrom(const Json& body) {
    const Json* data = Env::find(body, "data");
    const Json* message = data && data->is_object() ? Env::find(*data, "message") : nullptr;
    if (!message || !message->is_object()) return std::nullopt;
    return SupportChatMessage::fromJson(*message);
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::getOrCreateSession(
    QString kind, std::optional<QString> sessionId) const {
    QueryBuilder query;
    query.add(QStringLiteral("kind"), kind).opt(QStringLiteral("session_id"), sessionId);
    const HttpResponse response = co_await get(QStringLiteral("/support/chat/session"), query);
    co_return bundleOf(response);
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::pollMessages(std::optional<QString> after,
                                                                          QString kind,
                                                                          QString sessionId) const {
    QueryBuilder query;
    query.add(QStringLiteral("kind"), kind)
        .opt(QStringLiteral("after"), after)
        .add(QStringLiteral("session_id"), sessionId);
    const HttpResponse response = co_await get(QStringLiteral("/support/chat/messages"), query);
    co_return bundleOf(response);
}

QCoro::Task<SupportChatSendResult> SupportChatDataSource::sendMessage(QString content,
                                                                      std::vector<Json> attachments,
                                                                      QString kind) const {
    BodyBuilder body;
    body.set("content", content).set("kind", kind);
    if (!attachments.empty()) {
        Json references = Json::array();
        for (const Json& attachment : attachments) references.push_back(attachmentReference(attachment));
        body.set("attachments", references);
    }
    const HttpResponse response = co_await post(QStringLiteral("/support/chat/messages"), body.build());
    const Json data = answers::dataMap(response);
    const JsonReader reader(data);
    co_return SupportChatSendResult{reader.record<SupportChatSession>("session"),
                                    reader.record<SupportChatMessage>("message")};
}

QCoro::Task<Json> SupportChatDataSource::uploadAttachment(QByteArray bytes, QString fileName,
                                                          QString kind) const {
    FormBuilder form;
    form.add(QStringLiteral("kind"), kind)
        .file({QStringLiteral("file"), fileName, MultipartBody::contentTypeForFileName(fileName), bytes, {}});
    const HttpResponse response =
        co_await postForm(QStringLiteral("/support/chat/attachments"), form.build());
    co_return answers::dataMap(response);
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::postAction(QString path) const {
    const std::shared_ptr<ApiClient> client = apiClient();
    // A refusal still carries the backend's message for the chat; only an answer without one fails.
    std::function<QCoro::Task<std::optional<SupportChatMessage>>()> request =
        [client, path]() -> QCoro::Task<std::optional<SupportChatMessage>> {
        try {
            const HttpResponse response = co_await client->post(path);
            co_return messageFrom(response.data);
        } catch (const TransportError& error) {
            if (error.response()) {
                if (std::optional<SupportChatMessage> message = messageFrom(error.response()->data))
                    co_return message;
            }
            throw;
        }
    };
    co_return co_await apiCall<std::optional<SupportChatMessage>>(std::move(request));
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::confirmAction(QString actionId) const {
    co_return co_await postAction(ApiConstants::supportChatActionConfirm(actionId));
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::cancelAction(QString actionId) const {
    co_return co_await postAction(ApiConstants::supportChatActionCancel(actionId));
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::startHumanChat() const {
    const HttpResponse response = co_await post(QStringLiteral("/support/chat/human/start"));
    co_return bundleOf(response);
}

QCoro::Task<void> SupportChatDataSource::endHumanChat() const {
    co_await post(QStringLiteral("/support/chat/human/end"));
}

const state::Provider<std::shared_ptr<SupportChatDataSource>>& supportChatDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SupportChatDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<SupportChatDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("supportChatDataSourceProvider")});
    return provider;
}

}  // namespace hm
