#include "presentation/features/clients/client_duplicate_matcher.h"

#include <algorithm>

namespace hm {

QString ClientDuplicateMatcher::normalize(const QString& name) {
    const QString lower = name.toLower();
    QString result;
    result.reserve(lower.size());
    bool gap = false;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const char32_t code = lower.at(i).isHighSurrogate() && i + 1 < lower.size()
                                  ? QChar::surrogateToUcs4(lower.at(i), lower.at(i + 1))
                                  : char32_t(lower.at(i).unicode());
        const int width = code > 0xFFFF ? 2 : 1;
        if (QChar::isLetterOrNumber(code)) {
            if (gap && !result.isEmpty()) result += u' ';
            gap = false;
            result += lower.mid(i, width);
        } else {
            gap = true;
        }
        i += width - 1;
    }
    return result;
}

int ClientDuplicateMatcher::score(const QString& normalizedClient, const QString& normalizedQuery) {
    if (normalizedClient == normalizedQuery) return 0;
    if (normalizedClient.startsWith(normalizedQuery)) return 1;
    if (normalizedClient.contains(normalizedQuery)) return 2;
    if (normalizedQuery.contains(normalizedClient)) return 3;
    return 4;
}

QList<Client> ClientDuplicateMatcher::find(const QList<Client>& candidates, const QString& name,
                                           const std::optional<QString>& excludeId) {
    const QString query = normalize(name);
    if (query.size() < 2) return {};
    struct Scored {
        int score;
        QString key;
        const Client* client;
    };
    std::vector<Scored> kept;
    for (const Client& client : candidates) {
        if (excludeId && client.id == *excludeId) continue;
        const QString normalized = normalize(client.name);
        if (normalized.isEmpty()) continue;
        if (normalized != query && !normalized.contains(query) && !query.contains(normalized)) continue;
        kept.push_back({score(normalized, query), client.name.toLower(), &client});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score) return a.score < b.score;
        return a.key < b.key;
    });
    QList<Client> result;
    result.reserve(qsizetype(kept.size()));
    for (const Scored& entry : kept) result.append(*entry.client);
    return result;
}

}  // namespace hm
