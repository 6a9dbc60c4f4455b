#include "data/state/messaging/floating_project_chat_state.h"

namespace hm {

FloatingProjectChatRequest FloatingProjectChatRequest::withMinimized(bool value) const {
    FloatingProjectChatRequest copy = *this;
    copy.minimized = value;
    return copy;
}

std::optional<FloatingProjectChatRequest> FloatingProjectChatNotifier::build(state::Ref&) {
    return std::nullopt;
}

void FloatingProjectChatNotifier::open(FloatingProjectChatRequest request) {
    request.minimized = false;
    setState(std::move(request));
}

void FloatingProjectChatNotifier::minimize() {
    if (state()) setState(state()->withMinimized(true));
}

void FloatingProjectChatNotifier::restore() {
    if (state()) setState(state()->withMinimized(false));
}

void FloatingProjectChatNotifier::close() {
    setState(std::nullopt);
}

const state::NotifierProvider<FloatingProjectChatNotifier> floatingProjectChatProvider(state::ProviderOptions{
    QStringLiteral("floatingProjectChatProvider"), false});

}  // namespace hm
