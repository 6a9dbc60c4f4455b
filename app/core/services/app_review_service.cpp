#include "core/services/app_review_service.h"

#include <QDateTime>
#include <QTimer>
#include <optional>

#include "core/storage/preferences.h"
#include "core/time/clock.h"

namespace hm {
namespace {

struct ReviewState {
    std::optional<QDateTime> lastError;
    InAppReviewFacility facility;
    int delayMs = AppReviewService::kDelayMs;
};

ReviewState& review() {
    static ReviewState s;
    return s;
}

}  // namespace

void AppReviewService::quoteAcceptedOpened() {
    later(&AppReviewService::onQuoteAccepted);
}

void AppReviewService::dailyLogSigned() {
    later(&AppReviewService::onDailyLogSigned);
}

void AppReviewService::noteError() {
    review().lastError = Clock::instance().nowUtc();
}

void AppReviewService::onQuoteAccepted(Preferences& store) {
    countAndMaybeAsk(store, QStringLiteral("review_quotes_accepted"), 1);
}

void AppReviewService::onDailyLogSigned(Preferences& store) {
    countAndMaybeAsk(store, QStringLiteral("review_daily_logs_signed"), 3);
}

InAppReviewFacility& AppReviewService::facility() {
    return review().facility;
}

void AppReviewService::setDelayMsForTesting(int ms) {
    review().delayMs = ms;
}

void AppReviewService::resetForTesting() {
    review() = {};
}

void AppReviewService::later(void (*handler)(Preferences&)) {
    QTimer::singleShot(review().delayMs, [handler] {
        try {
            handler(*Preferences::instance());
        } catch (...) {
            // A prompt is never worth a failure the user would see.
        }
    });
}

void AppReviewService::countAndMaybeAsk(Preferences& store, const QString& key, int threshold) {
    const int count = store.value(key, 0).toInt() + 1;
    store.setValue(key, count);
    if (count < threshold) return;

    const QDateTime now = Clock::instance().nowUtc();
    if (review().lastError && review().lastError->msecsTo(now) < kErrorQuietSecs * 1000) return;
    const QString lastKey = QStringLiteral("review_prompt_last_at");
    if (store.contains(lastKey)) {
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(store.value(lastKey).toLongLong(), Qt::UTC);
        if (last.msecsTo(now) < kPromptGapSecs * 1000) return;
    }
    try {
        if (!review().facility.isAvailable || !review().facility.isAvailable()) return;
        store.setValue(lastKey, now.toMSecsSinceEpoch());
        review().facility.requestReview();
    } catch (...) {
    }
}

}  // namespace hm
