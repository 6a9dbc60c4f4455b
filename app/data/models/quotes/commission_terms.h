#pragma once

// Reads and writes the commission settings that quotes and orders carry under the same keys and rules.
// Include only from sources: it needs the full reader and writer.
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"
#include "data/models/commission_rate_type.h"
#include "data/models/commission_type.h"

namespace hm {

template <typename Record>
void readCommissionTerms(const JsonReader& r, Record& out) {
    out.commissionEnabled = r.flag("commission_enabled", false);
    out.commissionType = r.optEnum<CommissionType>("commission_type");
    out.commissionRateType = r.optEnum<CommissionRateType>("commission_rate_type");
    out.commissionPercentage = r.realOrNull("commission_percentage");
    out.commissionFixedAmount = r.realOrNull("commission_fixed_amount");
    out.commissionAmount = r.realOrNull("commission_amount");
    out.commissionVisibleToCustomer = r.flag("commission_visible_to_customer", false);
    out.commissionRecipientType = r.optText("commission_recipient_type");
    out.commissionRecipientId = r.optText("commission_recipient_id");
    if (r.has("commission_per_item")) out.commissionPerItem = r.objectList("commission_per_item");
}

template <typename Record>
JsonWriter& writeCommissionTerms(JsonWriter& w, const Record& in) {
    return w.put("commission_enabled", in.commissionEnabled)
        .put("commission_type", in.commissionType)
        .put("commission_rate_type", in.commissionRateType)
        .put("commission_percentage", in.commissionPercentage)
        .put("commission_fixed_amount", in.commissionFixedAmount)
        .put("commission_amount", in.commissionAmount)
        .put("commission_visible_to_customer", in.commissionVisibleToCustomer)
        .put("commission_recipient_type", in.commissionRecipientType)
        .put("commission_recipient_id", in.commissionRecipientId)
        .put("commission_per_item", in.commissionPerItem);
}

}  // namespace hm
