#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/models/supplier.h"

namespace hm {

struct EntityPrefillData;

// The texts of the supplier form, as typed.
struct SupplierFormValues {
    QString name;
    QString email;
    QString phone;
    QString whatsapp;
    QString address;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    QString taxId;
    QString website;
    QString notes;
    QStringList categories;  // in the order they were picked; unknown keys of an edited supplier kept

    // The start values: the edited supplier's, else the prefill's, else (name only) the typed name.
    static SupplierFormValues start(const std::optional<Supplier>& supplier,
                                    const std::optional<EntityPrefillData>& prefill,
                                    const std::optional<QString>& initialName);
};

// A trimmed website with "https://" in front unless it already names http or https in any letter case;
// none when blank.
std::optional<QString> normalizeSupplierWebsite(const QString& text);

CreateSupplierRequest supplierCreateRequest(const SupplierFormValues& values,
                                            const std::optional<QString>& sourceClientId,
                                            const std::optional<QString>& logoUrl);

// Every field is sent: an emptied field goes out as null so that clearing it on the form clears it. The
// logo travels only when the user picked or removed one.
UpdateSupplierRequest supplierUpdateRequest(const SupplierFormValues& values, bool logoChanged,
                                            const std::optional<QString>& logoUrl);

}  // namespace hm
