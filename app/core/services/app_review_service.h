#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace hm {

class Preferences;

// The platform's in-app review facility. This desktop platform has none: it answers that no review can
// be requested, so the program never asks.
struct InAppReviewFacility {
    std::function<bool()> isAvailable = [] { return false; };
    std::function<void()> requestReview = [] {};
};

// Asks for a rating after good moments (an accepted quote's notification opened, daily logs signed), at
// most once in 120 days and never within 5 minutes of an error the user saw. Work runs detached 2 s later.
class AppReviewService {
public:
    static void quoteAcceptedOpened();
    static void dailyLogSigned();
    static void noteError();

    static void onQuoteAccepted(Preferences& store);
    static void onDailyLogSigned(Preferences& store);

    static InAppReviewFacility& facility();
    static void setDelayMsForTesting(int ms);
    static void resetForTesting();

    static constexpr int kDelayMs = 2000;
    static constexpr qint64 kErrorQuietSecs = 300;
    static constexpr qint64 kPromptGapSecs = 120LL * 24 * 3600;

private:
    static void later(void (*handler)(Preferences&));
    static void countAndMaybeAsk(Preferences& store, const QString& key, int threshold);
};

}  // namespace hm
