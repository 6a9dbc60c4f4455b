#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

struct AdminLiveFeedEvent {
    QString id;
    QString type = QStringLiteral("admin_system");
    QString typeLabel;
    QString message;
    std::optional<DateTime> createdAt;

    static AdminLiveFeedEvent fromJson(const Json& json);
};

// Figures of the platform for today.
struct AdminLiveFeedStats {
    qint64 today = 0;
    qint64 lastHour = 0;
    qint64 piecesToday = 0;
    qint64 quotesToday = 0;
    qint64 onlineNow = 0;

    static AdminLiveFeedStats fromJson(const Json& json);
};

struct AdminOnlineUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    std::optional<QString> currentScreen;
    std::optional<QString> companyName;
    std::optional<DateTime> lastActiveAt;

    static AdminOnlineUser fromJson(const Json& json);
};

struct AdminOnlineSnapshot {
    std::vector<AdminOnlineUser> onlineNow;
    std::vector<AdminOnlineUser> recentlyActive;
    std::vector<AdminOnlineUser> activeTodayUsers;
    qint64 activeToday = 0;

    static AdminOnlineSnapshot fromJson(const Json& json);
};

// What the back office's live page shows: the latest platform events (newest first), the day's
// figures and who is online.
class AdminLiveFeed {
public:
    AdminLiveFeed() = default;
    AdminLiveFeed(std::vector<AdminLiveFeedEvent> events, AdminLiveFeedStats stats,
                  AdminOnlineSnapshot online)
        : events(std::move(events)), stats(stats), online(std::move(online)) {}

    std::vector<AdminLiveFeedEvent> events;
    AdminLiveFeedStats stats;
    AdminOnlineSnapshot online;

    static AdminLiveFeed fromJson(const Json& json);
};

}  // namespace hm
