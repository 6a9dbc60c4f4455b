#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "core/state/provider_subscription.h"
#include "presentation/features/today/today_data.h"

class QTimer;

namespace hm {

namespace state {
class ProviderContainer;
}

// What the Today page shows, read from the state holders of the areas it summarises. It watches exactly the
// holders the last read needed (the company's holders only with a company, the clock only when the clock
// block shows, today's range of the calendar), and reports changes once per event-loop turn however many
// holders changed in it.
class TodayFeed : public QObject {
public:
    // Without a container (a shell built with no state scope) every read is an empty day.
    TodayFeed(state::ProviderContainer* container, std::function<void()> changed, QObject* parent = nullptr);
    ~TodayFeed() override;

    // The page's data as the holders have it now; today is the clock's local date at this call.
    TodayData read();
    // Asks again for what can be stale: the dashboard summary, every calendar range and today's job tasks.
    // Returns at once; the new values arrive as changes.
    void refresh();

private:
    template <class P>
    void watch(const QString& key, const P& provider);

    state::ProviderContainer* container_;
    std::function<void()> changed_;
    QTimer* coalesce_;
    std::map<QString, state::ProviderSubscription> watches_;
    QStringList needed_;
};

}  // namespace hm
