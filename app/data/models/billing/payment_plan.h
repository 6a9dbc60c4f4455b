#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class PaymentPlanFrequency { weekly, biweekly, monthly, custom };
enum class PaymentPlanStatus { active, completed, cancelled };
enum class InstallmentStatus { pending, paid, overdue };

template <>
struct EnumTraits<PaymentPlanFrequency> {
    static constexpr std::string_view typeName = "PaymentPlanFrequency";
    static constexpr std::array entries{
        EnumEntry<PaymentPlanFrequency>{PaymentPlanFrequency::weekly, "weekly", "weekly"},
        EnumEntry<PaymentPlanFrequency>{PaymentPlanFrequency::biweekly, "biweekly", "biweekly"},
        EnumEntry<PaymentPlanFrequency>{PaymentPlanFrequency::monthly, "monthly", "monthly"},
        EnumEntry<PaymentPlanFrequency>{PaymentPlanFrequency::custom, "custom", "custom"},
    };
};

template <>
struct EnumTraits<PaymentPlanStatus> {
    static constexpr std::string_view typeName = "PaymentPlanStatus";
    static constexpr std::array entries{
        EnumEntry<PaymentPlanStatus>{PaymentPlanStatus::active, "active", "active"},
        EnumEntry<PaymentPlanStatus>{PaymentPlanStatus::completed, "completed", "completed"},
        EnumEntry<PaymentPlanStatus>{PaymentPlanStatus::cancelled, "cancelled", "cancelled"},
    };
};

template <>
struct EnumTraits<InstallmentStatus> {
    static constexpr std::string_view typeName = "InstallmentStatus";
    static constexpr std::array entries{
        EnumEntry<InstallmentStatus>{InstallmentStatus::pending, "pending", "pending"},
        EnumEntry<InstallmentStatus>{InstallmentStatus::paid, "paid", "paid"},
        EnumEntry<InstallmentStatus>{InstallmentStatus::overdue, "overdue", "overdue"},
    };
};

// One instalment of an invoice's payment plan, with the payment linked to it once paid.
struct Installment {
    QString id;
    QString paymentPlanId;
    std::optional<QString> invoiceId;
    qint64 installmentNumber = 0;
    DateTime dueDate;
    double amount = 0;
    InstallmentStatus status = InstallmentStatus::pending;
    std::optional<QString> paymentId;
    DateTime createdAt;
    DateTime updatedAt;

    static Installment fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Installment&) const = default;
};

// What a client owes on one invoice, split into dated instalments.
struct PaymentPlan {
    QString id;
    QString invoiceId;
    qint64 totalInstallments = 0;
    double installmentAmount = 0;
    PaymentPlanFrequency frequency = PaymentPlanFrequency::monthly;
    DateTime startDate;
    PaymentPlanStatus status = PaymentPlanStatus::active;
    std::vector<Installment> installments;
    DateTime createdAt;
    DateTime updatedAt;

    static PaymentPlan fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentPlan&) const = default;
};

}  // namespace hm
