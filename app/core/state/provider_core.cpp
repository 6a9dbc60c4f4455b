#include "core/state/provider_core.h"

#include <atomic>

namespace hm::state {

QString generatedName(const QString& prefix) {
    static std::atomic<int> nextNumber{1};
    return prefix + QLatin1Char('#') + QString::number(nextNumber++);
}

ProviderCore::ProviderCore(ProviderOptions options)
    : m_name(options.name.isEmpty() ? generatedName(QStringLiteral("provider")) : options.name)
    , m_autoDispose(options.autoDispose) {}

ProviderCore::~ProviderCore() = default;

}  // namespace hm::state
