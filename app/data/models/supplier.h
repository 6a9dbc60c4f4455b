#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The supplier's main contact; also nested in a purchase order's supplier summary.
struct SupplierPrimaryContact {
    QString id;
    QString name;  // "name", else "full_name", else empty
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;

    static SupplierPrimaryContact fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupplierPrimaryContact&) const = default;
};

struct SupplierRecentOrder {
    QString id;
    std::optional<QString> number;
    std::optional<QString> status;  // as the backend words it
    double total = 0.0;
    std::optional<QString> currency;
    std::optional<QString> expectedDeliveryDate;  // date text as sent
    std::optional<DateTime> createdAt;

    static SupplierRecentOrder fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupplierRecentOrder&) const = default;
};

// A stock piece linked to the supplier; measures in centimetres.
struct SupplierRecentPiece {
    QString id;
    std::optional<QString> title;
    std::optional<QString> pieceType;
    std::optional<QString> status;
    double lengthCm = 0.0;
    double widthCm = 0.0;
    double thicknessCm = 0.0;
    double price = 0.0;
    std::optional<QString> currency;
    std::optional<DateTime> createdAt;

    static SupplierRecentPiece fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupplierRecentPiece&) const = default;
};

// A company the business buys from. `categories` and `category` hold category keys ("materials",
// "equipment_rental", "subcontractor", "services", "other", or any key the backend sends).
struct Supplier {
    QString id;
    QString name;
    std::optional<QString> companyId;
    std::optional<QString> sourceClientId;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<QString> fullAddress;
    std::optional<QString> taxId;
    std::optional<QString> website;
    std::optional<QString> notes;
    QStringList categories;
    std::optional<QString> logoUrl;
    bool isSystem = false;
    bool isActive = true;
    qint64 materialsCount = 0;
    qint64 piecesCount = 0;
    std::optional<double> totalPiecesValue;
    std::optional<std::vector<SupplierRecentPiece>> recentPieces;
    std::optional<std::vector<SupplierRecentOrder>> recentPurchaseOrders;
    std::optional<SupplierPrimaryContact> primaryContact;
    qint64 contactsCount = 0;
    QString source = QStringLiteral("supplier");  // "material" marks an entry of a material's pricing data
    std::optional<QString> materialId;
    std::optional<QString> category;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Supplier fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Supplier&) const = default;

    bool isMaterialSource() const { return source == QLatin1String("material"); }
};

// Body of creating a supplier: every key, absent values as null.
struct CreateSupplierRequest {
    QString name;
    std::optional<QString> sourceClientId;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<QString> taxId;
    std::optional<QString> website;
    std::optional<QString> notes;
    QStringList categories;
    std::optional<QString> logoUrl;

    Json toJson() const;
    bool operator==(const CreateSupplierRequest&) const = default;
};

// Body of changing a supplier. Only the fields the caller set are sent: an update that carries an e-mail
// alone changes the e-mail alone, and never clears the supplier's other values with nulls. A field the user
// emptied is named in `cleared` (by its JSON key) and goes out as null, so clearing it really clears it.
// A removed logo travels as "clear_logo".
struct UpdateSupplierRequest {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postalCode;
    std::optional<QString> country;
    std::optional<QString> taxId;
    std::optional<QString> website;
    std::optional<QString> notes;
    std::optional<QStringList> categories;
    std::optional<QString> logoUrl;
    std::optional<bool> clearLogo;
    std::optional<bool> isActive;  // never sent
    QStringList cleared;

    Json toJson() const;
    bool operator==(const UpdateSupplierRequest&) const = default;
};

}  // namespace hm
