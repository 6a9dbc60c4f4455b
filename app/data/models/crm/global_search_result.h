#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

// The kind of a search hit, with the rank that orders sections of equal score.
enum class GlobalSearchResultType {
    client,
    project,
    quote,
    activity,
    order,
    invoice,
    piece,
    supplier,
    facility,
    account
};

template <>
struct EnumTraits<GlobalSearchResultType> {
    static constexpr std::string_view typeName = "GlobalSearchResultType";
    static constexpr std::array entries{
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::client, "client", "client"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::project, "project", "project"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::quote, "quote", "quote"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::activity, "activity", "activity"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::order, "order", "order"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::invoice, "invoice", "invoice"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::piece, "piece", "piece"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::supplier, "supplier", "supplier"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::facility, "facility", "facility"},
        EnumEntry<GlobalSearchResultType>{GlobalSearchResultType::account, "account", "account"},
    };
};

int sectionRank(GlobalSearchResultType type);

struct GlobalSearchItem;

// One hit of the global search.
struct GlobalSearchItem {
    QString id;
    GlobalSearchResultType type = GlobalSearchResultType::client;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> extra;
    std::optional<double> amount;
    std::optional<QString> currency;
    std::optional<QString> date;  // kept as sent, not parsed
    std::optional<QString> time;
    std::optional<QString> deadline;
    std::optional<QString> paymentStatus;
    bool isDeleted = false;  // the hit's record lies in the trash
    std::optional<QString> sku;
    std::optional<QString> location;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> email;

    static GlobalSearchItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GlobalSearchItem&) const = default;
};

// Hits per kind as the backend counts them.
struct GlobalSearchCounts {
    qint64 clients = 0;
    qint64 projects = 0;
    qint64 quotes = 0;
    qint64 activities = 0;
    qint64 orders = 0;
    qint64 invoices = 0;
    qint64 pieces = 0;
    qint64 suppliers = 0;
    qint64 facilities = 0;
    qint64 accounts = 0;

    static GlobalSearchCounts fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GlobalSearchCounts&) const = default;
};

struct GlobalSearchMeta {
    QString query;
    qint64 total = 0;
    GlobalSearchCounts counts;

    static GlobalSearchMeta fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GlobalSearchMeta&) const = default;
};

// One block of the results screen: the hits of one kind, best first (never empty).
struct GlobalSearchSection {
    GlobalSearchResultType type = GlobalSearchResultType::client;
    std::vector<GlobalSearchItem> items;
    double topScore = 0;
};

// One answer of the global search: one list of hits per kind. The empty result (no hits, no meta)
// stands for "nothing found".
struct GlobalSearchResult {
    std::vector<GlobalSearchItem> clients;
    std::vector<GlobalSearchItem> projects;
    std::vector<GlobalSearchItem> quotes;
    std::vector<GlobalSearchItem> activities;
    std::vector<GlobalSearchItem> orders;
    std::vector<GlobalSearchItem> invoices;
    std::vector<GlobalSearchItem> pieces;
    std::vector<GlobalSearchItem> suppliers;
    std::vector<GlobalSearchItem> facilities;
    std::vector<GlobalSearchItem> accounts;
    std::optional<GlobalSearchMeta> meta;

    static GlobalSearchResult fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GlobalSearchResult&) const = default;

    // No hit in any list; the meta is not looked at.
    bool isEmpty() const;
    // The non-empty lists as sections, each hit scored against the text the user typed: hits best first
    // (equal scores keep the answer order), sections by their best score, ties by the kind's rank.
    std::vector<GlobalSearchSection> orderedSections(const QString& query) const;
    // The score of one hit: 1000 exact title, 980 equal digits, 960 equal digits without leading zeros,
    // 850 title prefix, 750 word prefix, 700 digits ending, 650 title contains, 600 digits contain, 200
    // subtitle contains, else 50; an empty query gives 0.
    static double relevanceScore(const GlobalSearchItem& item, const QString& query);
};

}  // namespace hm
