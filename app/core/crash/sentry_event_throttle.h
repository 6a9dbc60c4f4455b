#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace hm {

// The normalised signature of an error text: lower case, record hashes and numbers folded to "#",
// white space collapsed, at most 200 characters. Reports of one kind of error share a signature.
QString sentryThrottleSignature(const QString& text);

// Lets at most one crash report per signature through per hour. Not persisted: every run starts empty.
class SentryEventThrottle {
public:
    static constexpr qint64 kWindowSeconds = 3600;
    static constexpr int kMaxPerWindow = 1;
    static constexpr int kMaxSignatures = 200;

    static SentryEventThrottle& instance();

    // Whether a report with this signature may be sent now; records the decision.
    bool shouldSend(const QString& signature, const QDateTime& now);
    int trackedSignatures() const { return static_cast<int>(entries_.size()); }
    bool tracks(const QString& signature) const;

private:
    struct Entry {
        QString signature;
        QDateTime windowStart;
        int count = 0;
    };
    void evictOldest();

    std::vector<Entry> entries_;  // insertion order
};

}  // namespace hm
