#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// One line of a quote template: a quote line's type, description, quantity, unit and optional price.
struct QuoteTemplateItem {
    QString type;
    QString name;
    double quantity = 1;
    std::optional<double> unitPrice;
    std::optional<QString> unit;

    static QuoteTemplateItem fromJson(const Json& json);
    // An empty type travels as null.
    Json toJson() const;
    bool operator==(const QuoteTemplateItem&) const = default;
};

// A named list of lines a new quote can start from: one the company saved (with its backend id), or one
// of the built-in starting points.
struct QuoteTemplate {
    QString id;
    std::optional<QString> savedId;  // none for a built-in template
    QString name;
    QString description;
    std::vector<QuoteTemplateItem> items;

    bool isSaved() const { return savedId.has_value(); }
    // A saved template; its description lists the names of its first three lines.
    static QuoteTemplate fromJson(const Json& json);
    bool operator==(const QuoteTemplate&) const = default;
};

}  // namespace hm
