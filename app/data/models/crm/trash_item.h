#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

// The kinds of deleted records, in the order of the trash tabs; the slug names the kind in the trash
// paths.
enum class TrashEntityType {
    pieces,
    clients,
    projects,
    quotes,
    orders,
    invoices,
    payments,
    purchaseOrders,
    purchaseRequisitions,
    vendorBills,
    tasks,
    contracts,
    labelTemplates,
};

template <>
struct EnumTraits<TrashEntityType> {
    static constexpr std::string_view typeName = "TrashEntityType";
    static constexpr std::array entries{
        EnumEntry<TrashEntityType>{TrashEntityType::pieces, "pieces", "pieces"},
        EnumEntry<TrashEntityType>{TrashEntityType::clients, "clients", "clients"},
        EnumEntry<TrashEntityType>{TrashEntityType::projects, "projects", "projects"},
        EnumEntry<TrashEntityType>{TrashEntityType::quotes, "quotes", "quotes"},
        EnumEntry<TrashEntityType>{TrashEntityType::orders, "orders", "orders"},
        EnumEntry<TrashEntityType>{TrashEntityType::invoices, "invoices", "invoices"},
        EnumEntry<TrashEntityType>{TrashEntityType::payments, "payments", "payments"},
        EnumEntry<TrashEntityType>{TrashEntityType::purchaseOrders, "purchaseOrders", "purchase-orders"},
        EnumEntry<TrashEntityType>{TrashEntityType::purchaseRequisitions, "purchaseRequisitions",
                                   "purchase-requisitions"},
        EnumEntry<TrashEntityType>{TrashEntityType::vendorBills, "vendorBills", "vendor-bills"},
        EnumEntry<TrashEntityType>{TrashEntityType::tasks, "tasks", "tasks"},
        EnumEntry<TrashEntityType>{TrashEntityType::contracts, "contracts", "contracts"},
        EnumEntry<TrashEntityType>{TrashEntityType::labelTemplates, "labelTemplates", "label-templates"},
    };
};

inline QString trashSlug(TrashEntityType type) {
    return enumJsonText(type);
}

// The user who deleted a record.
struct TrashDeletedBy {
    QString id;
    QString name;

    static TrashDeletedBy fromJson(const Json& json);
};

// One deleted record as the trash lists show it.
struct TrashItem {
    QString id;
    QString type;
    QString title;  // an em dash when blank
    std::optional<QString> subtitle;
    std::optional<QString> thumbnailUrl;
    std::optional<DateTime> deletedAt;
    std::optional<TrashDeletedBy> deletedBy;

    static TrashItem fromJson(const Json& json);
};

}  // namespace hm
