#include "presentation/features/project_detail/stage_warning_actions.h"

#include <QHash>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/projects_state.h"
#include "data/state/crm/quote_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/calendar_data_state.h"

namespace hm {
namespace {

qint64 quoteRecency(const Quote& quote) {
    if (quote.updatedAt) return quote.updatedAt->microsecondsSinceEpoch();
    if (quote.createdAt) return quote.createdAt->microsecondsSinceEpoch();
    return 0;
}

QString quoteCreateLocation(const QString& projectId) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("projectId"), QString::fromLatin1(QUrl::toPercentEncoding(projectId)));
    return QStringLiteral("/quotes/create?") + query.toString(QUrl::FullyEncoded);
}

}  // namespace

std::optional<QString> stageWarningTab(const QString& action) {
    static const QHash<QString, QString> tabs = {
        {QStringLiteral("build_budget"), QStringLiteral("money")},
        {QStringLiteral("build_schedule"), QStringLiteral("schedule")},
        {QStringLiteral("open_daily_log"), QStringLiteral("daily-log")},
        {QStringLiteral("open_punch_list"), QStringLiteral("punch")}};
    const auto found = tabs.constFind(action);
    if (found == tabs.constEnd()) return std::nullopt;
    return *found;
}

std::optional<ScheduledActivityType> stageWarningActivityType(const QString& action) {
    if (action == u"schedule_template" || action == u"schedule_measurement")
        return ScheduledActivityType::template_;
    if (action == u"schedule_fabrication") return ScheduledActivityType::fabrication;
    if (action == u"schedule_installation") return ScheduledActivityType::install;
    return std::nullopt;
}

std::optional<Quote> stageWarningQuote(const QList<Quote>& quotes, const QString& action) {
    const bool deposit = action == u"collect_deposit";
    QList<Quote> kept;
    for (const Quote& quote : quotes) {
        if (quote.status != QuoteStatus::accepted) continue;
        if (deposit && (!quote.depositRequired || quote.depositPaid)) continue;
        kept << quote;
    }
    if (kept.isEmpty()) return std::nullopt;
    return *std::max_element(kept.begin(), kept.end(), [](const Quote& a, const Quote& b) {
        return quoteRecency(a) < quoteRecency(b);
    });
}

QCoro::Task<> runStageWarningAction(state::ProviderContainer& container, QString projectId, QString action,
                                    StageWarningHooks hooks) {
    if (const auto tab = stageWarningTab(action)) {
        if (hooks.switchTab) hooks.switchTab(*tab);
        co_return;
    }
    if (action == u"create_quote") {
        if (hooks.push) hooks.push(quoteCreateLocation(projectId));
        co_return;
    }
    if (action == u"create_invoice") {
        if (hooks.push) hooks.push(QStringLiteral("/invoices/create?projectId=") + projectId);
        co_return;
    }
    if (const auto type = stageWarningActivityType(action)) {
        if (!hooks.createActivity) co_return;
        auto dialog = hooks.createActivity(*type, projectId);
        const bool created = co_await std::move(dialog);
        if (created) {
            container.invalidate(projectScheduledActivitiesProvider(projectId));
            container.invalidate(projectDetailsBundleProvider(projectId));
        }
        co_return;
    }
    if (action != u"collect_deposit" && action != u"create_order") co_return;

    QList<Quote> quotes;
    std::exception_ptr failure;
    try {
        auto read = state::loadedValue(container, quotesListProvider(QuotesListKey{{}, projectId}));
        quotes = co_await std::move(read);
    } catch (...) {
        failure = std::current_exception();
    }
    if (hooks.shown && !hooks.shown()) co_return;
    if (failure) {
        if (hooks.showApiError) hooks.showApiError(failure);
        co_return;
    }
    const std::optional<Quote> quote = stageWarningQuote(quotes, action);
    if (!quote) {
        if (hooks.showInfo)
            hooks.showInfo(action == u"collect_deposit"
                               ? uiText(&AppLocalizations::depositPending, "Deposit pending")
                               : uiText(&AppLocalizations::noQuotesYet, "No estimates yet"));
        co_return;
    }
    if (hooks.push) hooks.push(QStringLiteral("/quotes/detail/") + quote->id);
}

}  // namespace hm
