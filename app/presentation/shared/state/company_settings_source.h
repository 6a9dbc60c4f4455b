#pragma once

#include <memory>
#include <optional>

#include <QString>

namespace hm {

class SettingsRepository;
namespace state {
class Ref;
}

// The repository the company settings holders load and save through: the application's own unless another
// one was installed (tests point it at a fake backend).
std::shared_ptr<SettingsRepository> companySettingsRepository(state::Ref& ref);
void setCompanySettingsRepository(std::shared_ptr<SettingsRepository> repository);

// The signed-in user's company id, or none; read, not watched, by the save operations.
std::optional<QString> currentCompanyId(state::Ref& ref);

}  // namespace hm
