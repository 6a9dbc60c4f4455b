#include "core/services/transcription_service.h"

#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"

namespace hm {

QCoro::Task<std::optional<QString>> TranscriptionService::transcribe(QByteArray audio,
                                                                     std::optional<QString> language,
                                                                     std::optional<QString> purpose) {
    try {
        MultipartBody form;
        form.addFile({QStringLiteral("audio"), QStringLiteral("audio"), "audio/mp4", audio, {}});
        if (language) form.addField(QStringLiteral("language"), *language);
        if (purpose) form.addField(QStringLiteral("purpose"), *purpose);
        const QString path = QStringLiteral("/ai/transcriptions");
        const RequestBody request(form);
        const HttpResponse response = co_await client_->post(path, request);
        const Json& data = response.data.at("data");
        if (!data.contains("text") || data.at("text").is_null()) co_return std::nullopt;
        const QString text = QString::fromStdString(data.at("text").get<std::string>()).trimmed();
        if (text.isEmpty()) co_return std::nullopt;
        co_return text;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Transcription error: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

const state::Provider<std::shared_ptr<TranscriptionService>> transcriptionServiceProvider(
    [](state::Ref& ref) { return std::make_shared<TranscriptionService>(ref.watch(apiClientProvider())); },
    {QStringLiteral("transcriptionServiceProvider")});

}  // namespace hm
