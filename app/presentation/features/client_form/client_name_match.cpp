#include "presentation/features/client_form/client_name_match.h"

#include <QRegularExpression>
#include <algorithm>

namespace hm {

QString ClientNameMatch::normalizeName(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString lowered = text.toLower();
    lowered.replace(separators, QStringLiteral(" "));
    return lowered.simplified();
}

int ClientNameMatch::matchScore(const QString& candidate, const QString& query) {
    if (candidate == query) return 0;
    if (candidate.startsWith(query)) return 1;
    if (candidate.contains(query)) return 2;
    if (query.contains(candidate)) return 3;
    return 4;
}

QList<Client> ClientNameMatch::candidates(const QList<Client>& clients, const QString& name,
                                          const QString& excludeId) {
    const QString query = normalizeName(name);
    if (query.size() < 2) return {};
    struct Scored {
        int score;
        QString sortName;
        const Client* client;
    };
    std::vector<Scored> kept;
    for (const Client& client : clients) {
        if (!excludeId.isEmpty() && client.id == excludeId) continue;
        const QString normal = normalizeName(client.name);
        if (normal.isEmpty()) continue;
        if (normal == query || normal.contains(query) || query.contains(normal))
            kept.push_back({matchScore(normal, query), client.name.toLower(), &client});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score) return a.score < b.score;
        return a.sortName < b.sortName;
    });
    QList<Client> result;
    result.reserve(static_cast<qsizetype>(kept.size()));
    for (const Scored& entry : kept) result.append(*entry.client);
    return result;
}

}  // namespace hm
