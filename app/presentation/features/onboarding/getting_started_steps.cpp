#include "presentation/features/onboarding/getting_started_steps.h"

#include <QUrl>

#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "presentation/features/onboarding/getting_started_l10n.h"

namespace hm {
namespace {

const Json& valueAt(const Json& status, const char* key) {
    static const Json none;
    if (!status.is_object()) return none;
    const auto it = status.find(key);
    return it == status.end() ? none : *it;
}

bool has(const Json& status, const char* key) {
    return status.is_object() && status.contains(key);
}

}  // namespace

bool gsFlag(const Json& status, const char* key) {
    return answers::isTrue(status, key);
}

QString gsStepRoute(const QString& path, const QString& key, const Json& value) {
    if (value.is_null()) return path;
    return path + QLatin1Char('?') + key + QLatin1Char('=') +
           QString::fromLatin1(QUrl::toPercentEncoding(JsonReader::textForm(value)));
}

std::optional<QString> gsEstimateSubtitle(const AppLocalizations& l10n, const Json& jobTitle) {
    if (!jobTitle.is_string()) return std::nullopt;
    const QString title = QString::fromStdString(jobTitle.get<std::string>()).trimmed();
    if (title.isEmpty()) return std::nullopt;
    return GettingStartedL10n(l10n).gsEstimateFor(title);
}

QList<GettingStartedStep> gettingStartedSteps(const AppLocalizations& l10n, const Json& status,
                                              bool dailyLogEnabled) {
    const GettingStartedL10n t(l10n);
    const Json& lastJobId = valueAt(status, "last_job_id");
    QList<GettingStartedStep> steps;
    // Never done here: the step stays first until the address is confirmed and the backend drops it.
    if (!gsFlag(status, "email_verified"))
        steps.append({t.gsEmail(), false, QStringLiteral("/email-verification"), std::nullopt});
    steps.append({t.gsProfile(), gsFlag(status, "profile"), QStringLiteral("/company/edit"), std::nullopt});
    steps.append({t.gsClient(), gsFlag(status, "client"), QStringLiteral("/clients/create?onboarding=1"),
                  std::nullopt});
    steps.append({t.gsJob(), gsFlag(status, "job"),
                  gsStepRoute(QStringLiteral("/projects/create"), QStringLiteral("clientId"),
                              valueAt(status, "last_client_id")),
                  std::nullopt});
    steps.append({t.gsEstimate(), gsFlag(status, "estimate"),
                  gsStepRoute(QStringLiteral("/quotes/create"), QStringLiteral("projectId"), lastJobId),
                  gsEstimateSubtitle(l10n, valueAt(status, "last_job_title"))});
    steps.append({t.gsForeman(), gsFlag(status, "foreman"), QStringLiteral("/company/team"), std::nullopt});
    if (has(status, "daily_log") && dailyLogEnabled) {
        const QString route = lastJobId.is_null()
                                  ? QStringLiteral("/projects")
                                  : QStringLiteral("/projects/detail/") + JsonReader::textForm(lastJobId) +
                                        QStringLiteral("?tab=daily-log");
        steps.append({t.gsDailyLog(), gsFlag(status, "daily_log"), route, t.gsDailyLogWhy()});
    }
    if (has(status, "texts"))
        steps.append({t.gsTexts(), gsFlag(status, "texts"), QStringLiteral("/settings/sms"), t.gsTextsWhy()});
    if (has(status, "reviews")) {
        steps.append({t.gsReviews(), gsFlag(status, "reviews"), QStringLiteral("/client-reviews/settings"),
                      t.gsReviewsWhy()});
    }
    return steps;
}

std::optional<QString> messagesJobRoute(const std::optional<Json>& status, bool isAdmin) {
    if (!isAdmin || !status || gsFlag(*status, "dismissed") || gsFlag(*status, "job")) return std::nullopt;
    return gsStepRoute(QStringLiteral("/projects/create"), QStringLiteral("clientId"),
                       valueAt(*status, "last_client_id"));
}

std::optional<QString> messagesEstimateRoute(const std::optional<Json>& status, bool isAdmin) {
    if (!isAdmin || !status || gsFlag(*status, "dismissed") || !gsFlag(*status, "job") ||
        gsFlag(*status, "estimate")) {
        return std::nullopt;
    }
    return gsStepRoute(QStringLiteral("/quotes/create"), QStringLiteral("projectId"),
                       valueAt(*status, "last_job_id"));
}

}  // namespace hm
