#include "data/models/crm/global_search_result.h"

#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

GlobalSearchItem GlobalSearchItem::fromJson(const Json& json) {
    const JsonReader r(json);
    GlobalSearchItem i;
    i.id = r.text("id");
    i.type = r.enumValue<GlobalSearchResultType>("type");
    i.title = r.textOr("title", QString());
    i.subtitle = r.optText("subtitle");
    i.extra = r.optText("extra");
    i.amount = r.realOrNull("amount");
    i.currency = r.optText("currency");
    i.date = r.optText("date");
    i.time = r.optText("time");
    i.deadline = r.optText("deadline");
    i.paymentStatus = r.optText("paymentStatus");
    i.isDeleted = r.flag("isDeleted", false);
    i.sku = r.optText("sku");
    i.location = r.optText("location");
    i.address = r.optText("address");
    i.phone = r.optText("phone");
    i.email = r.optText("email");
    return i;
}

Json GlobalSearchItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("title", title)
        .put("subtitle", subtitle)
        .put("extra", extra)
        .put("amount", amount)
        .put("currency", currency)
        .put("date", date)
        .put("time", time)
        .put("deadline", deadline)
        .put("paymentStatus", paymentStatus)
        .put("isDeleted", isDeleted)
        .put("sku", sku)
        .put("location", location)
        .put("address", address)
        .put("phone", phone)
        .put("email", email)
        .take();
}

GlobalSearchCounts GlobalSearchCounts::fromJson(const Json& json) {
    const JsonReader r(json);
    GlobalSearchCounts c;
    c.clients = r.truncIntOr("clients", 0);
    c.projects = r.truncIntOr("projects", 0);
    c.quotes = r.truncIntOr("quotes", 0);
    c.activities = r.truncIntOr("activities", 0);
    c.orders = r.truncIntOr("orders", 0);
    c.invoices = r.truncIntOr("invoices", 0);
    c.pieces = r.truncIntOr("pieces", 0);
    c.suppliers = r.truncIntOr("suppliers", 0);
    c.facilities = r.truncIntOr("facilities", 0);
    c.accounts = r.truncIntOr("accounts", 0);
    return c;
}

Json GlobalSearchCounts::toJson() const {
    return JsonWriter()
        .put("clients", clients)
        .put("projects", projects)
        .put("quotes", quotes)
        .put("activities", activities)
        .put("orders", orders)
        .put("invoices", invoices)
        .put("pieces", pieces)
        .put("suppliers", suppliers)
        .put("facilities", facilities)
        .put("accounts", accounts)
        .take();
}

GlobalSearchMeta GlobalSearchMeta::fromJson(const Json& json) {
    const JsonReader r(json);
    GlobalSearchMeta m;
    m.query = r.text("query");
    m.total = r.truncInt("total");
    m.counts = r.record<GlobalSearchCounts>("counts");
    return m;
}

Json GlobalSearchMeta::toJson() const {
    return JsonWriter().put("query", query).put("total", total).put("counts", counts).take();
}

GlobalSearchResult GlobalSearchResult::fromJson(const Json& json) {
    const JsonReader r(json);
    GlobalSearchResult s;
    s.clients = r.listOf<GlobalSearchItem>("clients");
    s.projects = r.listOf<GlobalSearchItem>("projects");
    s.quotes = r.listOf<GlobalSearchItem>("quotes");
    s.activities = r.listOf<GlobalSearchItem>("activities");
    s.orders = r.listOf<GlobalSearchItem>("orders");
    s.invoices = r.listOf<GlobalSearchItem>("invoices");
    s.pieces = r.listOf<GlobalSearchItem>("pieces");
    s.suppliers = r.listOf<GlobalSearchItem>("suppliers");
    s.facilities = r.listOf<GlobalSearchItem>("facilities");
    s.accounts = r.listOf<GlobalSearchItem>("accounts");
    s.meta = r.optRecord<GlobalSearchMeta>("meta");
    return s;
}

Json GlobalSearchResult::toJson() const {
    return JsonWriter()
        .put("clients", clients)
        .put("projects", projects)
        .put("quotes", quotes)
        .put("activities", activities)
        .put("orders", orders)
        .put("invoices", invoices)
        .put("pieces", pieces)
        .put("suppliers", suppliers)
        .put("facilities", facilities)
        .put("accounts", accounts)
        .put("meta", meta)
        .take();
}

int sectionRank(GlobalSearchResultType type) {
    switch (type) {
        case GlobalSearchResultType::project:
            return 9;
        case GlobalSearchResultType::client:
            return 8;
        case GlobalSearchResultType::quote:
            return 7;
        case GlobalSearchResultType::order:
            return 6;
        case GlobalSearchResultType::invoice:
            return 5;
        case GlobalSearchResultType::activity:
            return 4;
        case GlobalSearchResultType::piece:
            return 3;
        case GlobalSearchResultType::supplier:
            return 2;
        case GlobalSearchResultType::facility:
            return 1;
        case GlobalSearchResultType::account:
            return 0;
    }
    return 0;
}

namespace {

QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

QString stripLeadingZeros(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0')) ++i;
    if (i == text.size() && !text.isEmpty()) return QStringLiteral("0");
    return text.mid(i);
}

bool isWordSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') ||
           c == QLatin1Char(',');
}

bool someWordStartsWith(const QString& title, const QString& query) {
    qsizetype start = 0;
    while (start < title.size()) {
        while (start < title.size() && isWordSeparator(title.at(start))) ++start;
        qsizetype end = start;
        while (end < title.size() && !isWordSeparator(title.at(end))) ++end;
        if (end > start && QStringView(title).mid(start, end - start).startsWith(query)) return true;
        start = end;
    }
    return false;
}

}  // namespace

double GlobalSearchResult::relevanceScore(const GlobalSearchItem& item, const QString& query) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return 0;
    const QString title = item.title.toLower();
    const QString subtitle = item.subtitle.value_or(QString()).toLower();

    double score = 0;
    if (title == q)
        score = 1000;
    else if (title.startsWith(q))
        score = 850;
    else if (someWordStartsWith(title, q))
        score = 750;
    else if (title.contains(q))
        score = 650;

    const QString queryDigits = digitsOf(q);
    const QString titleDigits = digitsOf(title);
    if (!queryDigits.isEmpty() && !titleDigits.isEmpty()) {
        double digitScore = 0;
        if (titleDigits == queryDigits)
            digitScore = 980;
        else if (stripLeadingZeros(titleDigits) == stripLeadingZeros(queryDigits))
            digitScore = 960;
        else if (titleDigits.endsWith(queryDigits))
            digitScore = 700;
        else if (titleDigits.contains(queryDigits))
            digitScore = 600;
        score = std::max(score, digitScore);
    }
    if (score == 0) score = subtitle.contains(q) ? 200 : 50;
    return score;
}

bool GlobalSearchResult::isEmpty() const {
    return clients.empty() && projects.empty() && quotes.empty() && activities.empty() && orders.empty() &&
           invoices.empty() && pieces.empty() && suppliers.empty() && facilities.empty() && accounts.empty();
}

std::vector<GlobalSearchSection> GlobalSearchResult::orderedSections(const QString& query) const {
    const std::pair<GlobalSearchResultType, const std::vector<GlobalSearchItem>*> kinds[] = {
        {GlobalSearchResultType::client, &clients},      {GlobalSearchResultType::project, &projects},
        {GlobalSearchResultType::quote, &quotes},        {GlobalSearchResultType::activity, &activities},
        {GlobalSearchResultType::order, &orders},        {GlobalSearchResultType::invoice, &invoices},
        {GlobalSearchResultType::piece, &pieces},        {GlobalSearchResultType::supplier, &suppliers},
        {GlobalSearchResultType::facility, &facilities}, {GlobalSearchResultType::account, &accounts},
    };
    std::vector<GlobalSearchSection> sections;
    for (const auto& [type, list] : kinds) {
        if (list->empty()) continue;
        std::vector<std::pair<double, const GlobalSearchItem*>> scored;
        scored.reserve(list->size());
        for (const GlobalSearchItem& item : *list) scored.emplace_back(relevanceScore(item, query), &item);
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        GlobalSearchSection section{type, {}, scored.front().first};
        section.items.reserve(scored.size());
        for (const auto& entry : scored) section.items.push_back(*entry.second);
        sections.push_back(std::move(section));
    }
    std::sort(sections.begin(), sections.end(),
              [](const GlobalSearchSection& a, const GlobalSearchSection& b) {
                  if (a.topScore != b.topScore) return a.topScore > b.topScore;
                  return sectionRank(a.type) > sectionRank(b.type);
              });
    return sections;
}

}  // namespace hm
