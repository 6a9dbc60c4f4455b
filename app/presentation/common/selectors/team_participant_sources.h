#pragma once

#include "presentation/common/selectors/participant_picker_sheet.h"

class QObject;

namespace hm {

namespace state {
class ProviderContainer;
}

// The participant picker's team and departments from the shared team holders, watched for as long as
// `owner` lives.
ParticipantSources teamParticipantSources(state::ProviderContainer& container, QObject* owner);

}  // namespace hm
