#include "presentation/features/messages/conversation_display_info.h"

#include "data/state/messaging/conversation_list_rules.h"
#include "l10n/app_localizations.h"

namespace hm {

namespace {

std::optional<QString> firstPresent(std::initializer_list<std::optional<QString>> candidates) {
    for (const std::optional<QString>& candidate : candidates) {
        if (candidate && !candidate->isEmpty()) return candidate;
    }
    return std::nullopt;
}

std::optional<QString> otherUserName(const Conversation& c) {
    return c.otherUser ? std::optional<QString>(c.otherUser->name) : std::nullopt;
}

std::optional<QString> otherCompanyName(const Conversation& c) {
    return c.otherCompany ? std::optional<QString>(c.otherCompany->name) : std::nullopt;
}

std::optional<QString> displayAvatar(const Conversation& c) {
    return firstPresent({c.otherUser ? c.otherUser->avatar : std::nullopt,
                         c.otherCompany ? c.otherCompany->logo : std::nullopt});
}

std::optional<QString> projectClientName(const Conversation& c) {
    if (!c.project || !c.project->client) return std::nullopt;
    return firstPresent({c.project->client->displayName, c.project->client->name});
}

}  // namespace

ConversationDisplayInfo ConversationDisplayInfo::of(const Conversation& c, const AppLocalizations& texts) {
    if (c.type == ConversationType::group) {
        return {firstPresent({c.name}).value_or(texts.groupConversation()), std::nullopt};
    }
    if (c.source == ConversationSource::widgetChat) {
        const std::optional<QString> title =
            c.project ? std::optional<QString>(c.project->title) : std::nullopt;
        return {firstPresent({projectClientName(c), otherUserName(c), otherCompanyName(c), title})
                    .value_or(texts.liveChat()),
                displayAvatar(c)};
    }
    if (c.type == ConversationType::project && c.project) return {c.project->title, std::nullopt};
    return {firstPresent({otherUserName(c), otherCompanyName(c)}).value_or(texts.company()),
            displayAvatar(c)};
}

QString ConversationDisplayInfo::lastMessagePreview(const Message* message, const AppLocalizations& texts) {
    if (!message) return texts.noMessages();
    switch (message->type) {
        case MessageType::image:
            return QStringLiteral("📷 ") + texts.photo();
        case MessageType::audio:
            return QStringLiteral("🎵 ") + texts.audioMessage();
        case MessageType::file:
            return QStringLiteral("📎 ") + firstPresent({message->fileName}).value_or(texts.file());
        case MessageType::text:
        case MessageType::system:
            break;
    }
    return message->content.isEmpty() ? texts.noMessages() : message->content;
}

bool ConversationDisplayInfo::matchesSearch(const Conversation& c, const QString& query,
                                            const AppLocalizations& texts) {
    if (query.isEmpty()) return true;
    const auto has = [&](const std::optional<QString>& text) {
        return text && text->toLower().contains(query);
    };
    const Message* latest = chat::latestMessageOf(c);
    return has(of(c, texts).name) || has(c.project ? c.project->code : std::nullopt) ||
           has(projectClientName(c)) || has(latest ? std::optional<QString>(latest->content) : std::nullopt);
}

bool ConversationDisplayInfo::usesClientChannel(const Conversation& c, bool allTab, bool jobsTab) {
    if (allTab) {
        if (c.type != ConversationType::project) return false;
        const Message* latest = chat::latestMessageOf(c);
        return !(latest && latest->isInternal);
    }
    return jobsTab;
}

}  // namespace hm
