#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/models/team_invitation.h"

namespace hm {

// The companies the signed-in user belongs to, the current one marked; kept for the run and dropped by a
// company switch or a new identity.
extern const state::FutureProvider<QList<UserCompany>> userCompaniesProvider;

}  // namespace hm
