#pragma once

namespace hm {

// Registers the company's audit log screen.
void registerAuditLogScreens();

}  // namespace hm
