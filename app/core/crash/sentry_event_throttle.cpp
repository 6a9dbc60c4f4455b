#include "core/crash/sentry_event_throttle.h"

#include <QRegularExpression>
#include <algorithm>

namespace hm {

QString sentryThrottleSignature(const QString& text) {
    static const QRegularExpression hexId(QStringLiteral("#[0-9a-f]{4,}\\b"));
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString signature = text.toLower();
    signature.replace(hexId, QStringLiteral("#"));
    signature.replace(digits, QStringLiteral("#"));
    signature.replace(spaces, QStringLiteral(" "));
    signature = signature.trimmed();
    if (signature.size() > 200) signature.truncate(200);
    return signature;
}

SentryEventThrottle& SentryEventThrottle::instance() {
    static SentryEventThrottle throttle;
    return throttle;
}

bool SentryEventThrottle::tracks(const QString& signature) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.signature == signature; });
}

bool SentryEventThrottle::shouldSend(const QString& signature, const QDateTime& now) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.signature == signature; });
    if (it == entries_.end() || it->windowStart.secsTo(now) >= kWindowSeconds) {
        if (it != entries_.end()) {
            // An expired signature opens a new window where it stands.
            it->windowStart = now;
            it->count = 1;
            return true;
        }
        if (static_cast<int>(entries_.size()) >= kMaxSignatures) evictOldest();
        entries_.push_back({signature, now, 1});
        return true;
    }
    if (it->count >= kMaxPerWindow) return false;
    ++it->count;
    return true;
}

void SentryEventThrottle::evictOldest() {
    if (entries_.empty()) return;
    // min_element keeps the first of equal starts, which is the one inserted first.
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.windowStart < b.windowStart; });
    entries_.erase(oldest);
}

}  // namespace hm
