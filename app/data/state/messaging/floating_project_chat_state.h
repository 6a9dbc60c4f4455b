#pragma once

#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// A job's chat popped out of the job screen into a window above every page; one job at a time.
struct FloatingProjectChatRequest {
    QString projectId;
    QString title;
    std::optional<QString> clientId;
    std::optional<QString> projectCode;
    int initialTab = 0;  // 0 the team chat, 1 the client chat
    bool minimized = false;

    FloatingProjectChatRequest withMinimized(bool value) const;
    bool operator==(const FloatingProjectChatRequest&) const = default;
};

// The floating job chat: none, or the job shown. A new request replaces the job shown.
class FloatingProjectChatNotifier : public state::Notifier<std::optional<FloatingProjectChatRequest>> {
public:
    std::optional<FloatingProjectChatRequest> build(state::Ref& ref) override;
    void open(FloatingProjectChatRequest request);
    void minimize();
    void restore();
    void close();
};

extern const state::NotifierProvider<FloatingProjectChatNotifier> floatingProjectChatProvider;

}  // namespace hm
