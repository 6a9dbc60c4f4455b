#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/conversation.h"

class QScrollArea;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One tab of the inbox: its conversations filtered by the search text, a tile each, the team's start
// button when the team has none, the loader of a first load and the failure with a retry. A tile's
// archive button archives it with an undo.
class ConversationsList : public QWidget {
public:
    enum class Kind { all, clients, team, liveChat, external };
    using Select = std::function<void(const Conversation&, bool useClientChannel)>;

    ConversationsList(state::ProviderContainer& container, Kind kind, Select onSelect,
                      std::function<void()> onNewConversation, QWidget* parent = nullptr);

    void setSearch(const QString& query);
    void setSelectedId(const std::optional<QString>& id);
    // The conversations on screen, in order.
    QList<Conversation> shown() const { return shown_; }
    std::optional<QList<Conversation>> loaded() const { return loaded_; }
    void archive(const Conversation& conversation);

private:
    void render();
    void showBody(QWidget* body);

    state::ProviderContainer& container_;
    Kind kind_;
    Select onSelect_;
    std::function<void()> onNewConversation_;
    state::Watcher* watcher_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    QString query_;
    std::optional<QString> selectedId_;
    std::optional<QList<Conversation>> loaded_;
    std::exception_ptr error_;
    bool loading_ = true;
    QList<Conversation> shown_;
};

}  // namespace hm
