#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "l10n/app_localizations.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/features/messages/role_badge.h"

namespace hm {
namespace {

Conversation displayed(ConversationType type) {
    Conversation conversation;
    conversation.id = "c1";
    conversation.type = type;
    return conversation;
}

ConversationProjectClient projectClient(std::optional<QString> displayName, std::optional<QString> name) {
    ConversationProjectClient client;
    client.id = "cl1";
    client.displayName = std::move(displayName);
    client.name = std::move(name);
    return client;
}

TEST(ConversationDisplayInfoTest, NamesFollowTheKindOfConversation) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    const AppLocalizations& t = AppLocalizations::of();
    ConversationUser other;
    other.name = "Bruno";
    other.avatar = "https://img.test/b.png";
    ConversationCompany company;
    company.name = "Stone Supply";
    company.logo = "https://img.test/s.png";
    ConversationProject job;
    job.title = "Kitchen";

    struct Case {
        const char* what;
        Conversation conversation;
        QString name;
        std::optional<QString> avatar;
    };
    Conversation group = displayed(ConversationType::group);
    Conversation namedGroup = group;
    namedGroup.name = "Crew";
    Conversation website = displayed(ConversationType::project);
    website.source = ConversationSource::widgetChat;
    Conversation websiteWithClient = website;
    job.client = projectClient(std::nullopt, QStringLiteral("Camila"));
    websiteWithClient.project = job;
    websiteWithClient.otherUser = other;
    Conversation jobChat = displayed(ConversationType::project);
    jobChat.project = job;
    jobChat.otherUser = other;
    Conversation direct = displayed(ConversationType::internal);
    direct.otherUser = other;
    Conversation external = displayed(ConversationType::external);
    external.otherCompany = company;
    const Case cases[] = {
        {"group without name", group, "Group conversation", std::nullopt},
        {"named group", namedGroup, "Crew", std::nullopt},
        {"website chat without names", website, "Live Chat", std::nullopt},
        {"website chat names the job's client first", websiteWithClient, "Camila", other.avatar},
        {"job chat", jobChat, "Kitchen", std::nullopt},
        {"direct", direct, "Bruno", other.avatar},
        {"company", external, "Stone Supply", company.logo},
        {"nobody", displayed(ConversationType::internal), "Company", std::nullopt},
    };
    for (const Case& c : cases) {
        const ConversationDisplayInfo info = ConversationDisplayInfo::of(c.conversation, t);
        EXPECT_EQ(info.name, c.name) << c.what;
        EXPECT_EQ(info.avatarUrl, c.avatar) << c.what;
    }
}

TEST(ConversationDisplayInfoTest, PreviewsSearchAndChannels) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    const AppLocalizations& t = AppLocalizations::of();
    Message message;
    struct Preview {
        MessageType type;
        QString content;
        std::optional<QString> fileName;
        QString preview;
    };
    const Preview previews[] = {{MessageType::image, "", std::nullopt, "📷 Photo"},
                                {MessageType::audio, "", std::nullopt, "🎵 Audio message"},
                                {MessageType::file, "", std::nullopt, "📎 File"},
                                {MessageType::file, "", QStringLiteral("plan.pdf"), "📎 plan.pdf"},
                                {MessageType::text, "", std::nullopt, "No messages"},
                                {MessageType::text, "Hi", std::nullopt, "Hi"}};
    for (const Preview& p : previews) {
        message.type = p.type;
        message.content = p.content;
        message.fileName = p.fileName;
        EXPECT_EQ(ConversationDisplayInfo::lastMessagePreview(&message, t), p.preview);
    }
    EXPECT_EQ(ConversationDisplayInfo::lastMessagePreview(nullptr, t), "No messages");

    Conversation job = displayed(ConversationType::project);
    ConversationProject project;
    project.title = "Pool";
    project.code = "P-1001";
    project.client = projectClient(QStringLiteral("Ana Souza"), std::nullopt);
    job.project = project;
    for (const char* query : {"p-10", "souza", "pool"})
        EXPECT_TRUE(ConversationDisplayInfo::matchesSearch(job, query, t)) << query;
    EXPECT_FALSE(ConversationDisplayInfo::matchesSearch(job, "kitchen", t));

    Message teamMessage;
    teamMessage.isInternal = true;
    Conversation teamJob = job;
    teamJob.latestMessage = teamMessage;
    EXPECT_TRUE(ConversationDisplayInfo::usesClientChannel(job, true, false));
    EXPECT_FALSE(ConversationDisplayInfo::usesClientChannel(teamJob, true, false));
    EXPECT_FALSE(
        ConversationDisplayInfo::usesClientChannel(displayed(ConversationType::internal), true, false));
    EXPECT_TRUE(ConversationDisplayInfo::usesClientChannel(teamJob, false, true));
    EXPECT_FALSE(ConversationDisplayInfo::usesClientChannel(job, false, false));
}

TEST(RoleBadgeTest, KnownRolesHaveTheirNamesAndColours) {
    EXPECT_EQ(RoleBadge::labelFor("OWNER"), "Owner");
    EXPECT_EQ(RoleBadge::colorFor("admin"), QColor(0xFF1E5DA3));
    EXPECT_EQ(RoleBadge::labelFor("estimator"), "estimator");
    EXPECT_EQ(RoleBadge::colorFor("estimator"), QColor(0xFF9E9E9E));
}

}  // namespace
}  // namespace hm
