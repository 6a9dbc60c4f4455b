#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/messages/chat_screen.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// A job's chat with its client (the messages that are not internal), in a sheet over the page, in the
// inbox's detail pane or as the client tab of the job's chat panel. Opening it marks the client's
// messages read; it leads on to the job and to the client.
class ClientChatSheet : public QWidget {
public:
    struct Params {
        QString projectId;
        QString title;
        std::optional<QString> clientId;
        std::optional<QString> projectCode;
        bool isProjectDeleted = false;
        bool embedded = false;
        std::function<void()> onClose;
        std::function<QWidget*(const ChatScreen::HeaderContext&)> header;
    };

    ClientChatSheet(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks = {},
                    QWidget* parent = nullptr);
    static void showAsSheet(state::ProviderContainer& container, QWidget* window, Params params);

    ChatScreen* chat() const { return chat_; }

private:
    QWidget* buildHeader(const ChatScreen::HeaderContext& context);

    Params params_;
    ChatScreen* chat_;
    QPointer<QWidget> titleLine_;
};

}  // namespace hm
