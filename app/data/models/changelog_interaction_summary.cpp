#include "data/models/changelog_interaction_summary.h"

#include <algorithm>

#include "data/json/json_reader.h"

namespace hm {
namespace {

bool hasText(const std::optional<QString>& text) {
    return text && !text->trimmed().isEmpty();
}

}  // namespace

ChangelogInteractionSummary ChangelogInteractionSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    ChangelogInteractionSummary s;
    s.version = r.idOr("version", QString());
    s.likesCount = r.lenientCount("likes_count");
    s.dislikesCount = r.lenientCount("dislikes_count");
    s.commentsCount = r.lenientCount("comments_count");
    s.userReaction = r.optText("user_reaction");
    s.userComment = r.optText("user_comment");
    return s;
}

ChangelogInteractionSummary ChangelogInteractionSummary::empty(const QString& version) {
    ChangelogInteractionSummary s;
    s.version = version;
    return s;
}

ChangelogInteractionSummary ChangelogInteractionSummary::copyWith(const Changes& changes) const {
    ChangelogInteractionSummary s = *this;
    s.likesCount = changes.likesCount.value_or(likesCount);
    s.dislikesCount = changes.dislikesCount.value_or(dislikesCount);
    s.commentsCount = changes.commentsCount.value_or(commentsCount);
    s.userReaction = changes.clearUserReaction ? std::nullopt
                     : changes.userReaction    ? changes.userReaction
                                               : userReaction;
    s.userComment = changes.clearUserComment ? std::nullopt
                    : changes.userComment    ? changes.userComment
                                             : userComment;
    return s;
}

ChangelogInteractionSummary ChangelogInteractionSummary::withOptimisticReaction(
    const std::optional<QString>& reaction) const {
    const QString like = QStringLiteral("like");
    const QString dislike = QStringLiteral("dislike");
    qint64 likes = likesCount - (userReaction == like ? 1 : 0) + (reaction == like ? 1 : 0);
    qint64 dislikes = dislikesCount - (userReaction == dislike ? 1 : 0) + (reaction == dislike ? 1 : 0);
    Changes changes;
    changes.likesCount = std::max<qint64>(likes, 0);
    changes.dislikesCount = std::max<qint64>(dislikes, 0);
    changes.userReaction = reaction;
    changes.clearUserReaction = !reaction;
    return copyWith(changes);
}

ChangelogInteractionSummary ChangelogInteractionSummary::withOptimisticComment(
    const std::optional<QString>& comment) const {
    const bool had = hasText(userComment);
    const bool has = hasText(comment);
    qint64 count = commentsCount;
    if (had && !has) --count;
    if (!had && has) ++count;
    Changes changes;
    changes.commentsCount = std::max<qint64>(count, 0);
    if (has)
        changes.userComment = comment;
    else
        changes.clearUserComment = true;
    return copyWith(changes);
}

}  // namespace hm
