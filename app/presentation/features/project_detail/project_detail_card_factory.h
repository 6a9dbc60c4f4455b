#pragma once

#include <QWidget>

#include "presentation/features/project_detail/project_card_context.h"
#include "presentation/features/project_detail/project_detail_card_id.h"

namespace hm {

// The one place that turns a card id into the job page's card. Cards another part of the application
// builds stand as empty slots named after the card until they are placed; none for a card the job cannot
// show (phases without phases).
QWidget* makeProjectCard(ProjectDetailCardId id, const ProjectCardContext& context, QWidget* parent);

}  // namespace hm
