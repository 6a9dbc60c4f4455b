#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// Likes, dislikes and comments of one changelog version with the signed-in user's own reaction and
// comment. The changelog panel changes it at once with the optimistic methods and puts the previous
// summary back when the request fails.
class ChangelogInteractionSummary {
public:
    QString version;
    qint64 likesCount = 0;
    qint64 dislikesCount = 0;
    qint64 commentsCount = 0;
    std::optional<QString> userReaction;  // "like" or "dislike"
    std::optional<QString> userComment;

    static ChangelogInteractionSummary fromJson(const Json& json);
    static ChangelogInteractionSummary empty(const QString& version);

    struct Changes {
        std::optional<qint64> likesCount;
        std::optional<qint64> dislikesCount;
        std::optional<qint64> commentsCount;
        std::optional<QString> userReaction;
        std::optional<QString> userComment;
        bool clearUserReaction = false;
        bool clearUserComment = false;
    };
    // The version always stays; a reaction or comment is replaced when given and cleared only by its flag.
    ChangelogInteractionSummary copyWith(const Changes& changes) const;

    // Moves the counts for a new reaction (absent removes the user's reaction); counts never go below 0.
    ChangelogInteractionSummary withOptimisticReaction(const std::optional<QString>& reaction) const;
    // Counts the user's comment once; a blank or absent comment removes it.
    ChangelogInteractionSummary withOptimisticComment(const std::optional<QString>& comment) const;

    bool isLiked() const { return userReaction == QStringLiteral("like"); }
    bool isDisliked() const { return userReaction == QStringLiteral("dislike"); }
};

}  // namespace hm
