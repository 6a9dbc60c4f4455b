#include "data/models/project/variables_inline.h"

namespace hm {

std::vector<VariableGroup> contractTemplateVariableGroups() {
    return {{QStringLiteral("Company"), QStringLiteral("company_")},
            {QStringLiteral("Client"), QStringLiteral("client_")},
            {QStringLiteral("Project"), QStringLiteral("project_")},
            {QStringLiteral("Quote"), QStringLiteral("quote_")},
            {QStringLiteral("Order"), QStringLiteral("order_")},
            {QStringLiteral("Invoice"), QStringLiteral("invoice_")},
            {QStringLiteral("Contract"), QStringLiteral("contract_")},
            {QStringLiteral("System"), QStringLiteral("current_")}};
}

std::vector<VariableGroup> installSignOffVariableGroups() {
    return {{QStringLiteral("Company"), QStringLiteral("company_")},
            {QStringLiteral("Client"), QStringLiteral("client_")},
            {QStringLiteral("Project"), QStringLiteral("project_")},
            {QStringLiteral("Job"), QStringLiteral("job_")},
            {QStringLiteral("Install"), QStringLiteral("install_")},
            {QStringLiteral("System"), QStringLiteral("current_")}};
}

}  // namespace hm
