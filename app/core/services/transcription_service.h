#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"

namespace hm {

class ApiClient;

// Voice to text through the backend: the recorded audio goes up as MP4 audio with the interface language
// and an optional purpose; the trimmed text comes back. Never fails: any failure is logged and gives none.
class TranscriptionService {
public:
    explicit TranscriptionService(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<std::optional<QString>> transcribe(QByteArray audio, std::optional<QString> language,
                                                   std::optional<QString> purpose = std::nullopt);

private:
    std::shared_ptr<ApiClient> client_;
};

extern const state::Provider<std::shared_ptr<TranscriptionService>> transcriptionServiceProvider;

}  // namespace hm
