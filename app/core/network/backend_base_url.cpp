#include "core/network/backend_base_url.h"

namespace hm {
namespace {

std::optional<QString>& installedUrl() {
    static std::optional<QString> url;
    return url;
}

}  // namespace

QString backendBaseUrl() {
    return installedUrl().value_or(QStringLiteral(HM_BACKEND_URL));
}

void setBackendBaseUrl(std::optional<QString> url) {
    installedUrl() = std::move(url);
}

}  // namespace hm
