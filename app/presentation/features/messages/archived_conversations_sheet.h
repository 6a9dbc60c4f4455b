#pragma once

#include <QDialog>

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The archived conversations over the inbox, each with a button that brings it back.
class ArchivedConversationsSheet : public QDialog {
public:
    ArchivedConversationsSheet(state::ProviderContainer& container, QWidget* parent = nullptr);

private:
    state::ProviderContainer& container_;
    state::Watcher* watcher_;
    QVBoxLayout* rows_;
};

}  // namespace hm
