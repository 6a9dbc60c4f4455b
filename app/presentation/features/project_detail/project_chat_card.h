#pragma once

#include <QFrame>
#include <memory>

#include "presentation/features/project_detail/project_card_context.h"

namespace hm {

namespace state {
class ProviderSubscription;
}

// The job's team and client chats inside the page; the pop-out button hands them to the floating chat
// window, and while that window shows this job the card says so instead of showing the chats twice.
class ProjectChatCard : public QFrame {
public:
    ProjectChatCard(const ProjectCardContext& context, QWidget* parent = nullptr);
    ~ProjectChatCard() override;

    bool showsPoppedOut() const { return poppedOut_; }
    int rememberedTab() const { return tab_; }
    void popOut();

private:
    void render();

    ProjectCardContext context_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QWidget* content_ = nullptr;
    bool poppedOut_ = false;
    bool built_ = false;
    int tab_ = 0;
};

}  // namespace hm
