#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "data/datasources/message_datasource.h"
#include "data/state/crm/holder_life.h"

namespace hm {

class Poller;

// Whether someone else types in a chat, polled every 5 s while the chat is open. A conversation repaints
// only when typing starts or stops; a job chat also when another person types.
class TypingStatus : public state::Notifier<TypingState>, public std::enable_shared_from_this<TypingStatus> {
public:
    static constexpr int kPollIntervalMs = 5'000;

    // `projectChat`: the key is a job id and both of its chats share the state.
    TypingStatus(QString key, bool projectChat) : key_(std::move(key)), projectChat_(projectChat) {}
    TypingState build(state::Ref& ref) override;
    Poller* poller() const { return poller_.get(); }

private:
    void publishPolled(quint64 mark, const TypingState& next);

    QString key_;
    bool projectChat_;
    HolderLife life_;
    std::shared_ptr<Poller> poller_;
};

// The user's own typing signal: the first change after a quiet spell is sent 300 ms after the last change
// of a burst, and no two signals go out less than two whole seconds apart. Closing the chat drops a signal
// not yet sent.
class TypingSignal : public QObject {
public:
    static constexpr int kDebounceMs = 300;

    explicit TypingSignal(std::function<void()> send, QObject* parent = nullptr);
    void onTextChanged();
    void cancel() { debounce_.stop(); }
    bool isScheduled() const { return debounce_.isActive(); }
    // What the debounce timer does when it fires; tests call it instead of waiting.
    void fire();

private:
    std::function<void()> send_;
    QTimer debounce_;
    std::optional<qint64> lastSentAtMs_;
};

extern const state::NotifierProviderFamily<TypingStatus, QString> typingStatusProvider;
extern const state::NotifierProviderFamily<TypingStatus, QString> projectTypingStatusProvider;
extern const state::ProviderFamily<std::shared_ptr<TypingSignal>, QString> sendTypingStatusProvider;
extern const state::ProviderFamily<std::shared_ptr<TypingSignal>, QString> sendProjectTypingStatusProvider;

}  // namespace hm
