#include "presentation/common/icons/stage_glyph.h"

namespace hm {

char16_t stageGlyph(ProjectStage stage) {
    switch (stage) {
        case ProjectStage::lead:
            return 0xe7fe;  // person_add
        case ProjectStage::design:
            return 0xea3b;  // architecture
        case ProjectStage::quoted:
            return 0xf1b6;  // request_quote
        case ProjectStage::approved:
            return 0xe86c;  // check_circle
        case ProjectStage::production:
            return 0xea3c;  // construction
        case ProjectStage::installation:
            return 0xf100;  // home_repair_service
        case ProjectStage::completed:
            return 0xe877;  // done_all
        case ProjectStage::cancelled:
            return 0xe5c9;  // cancel
        case ProjectStage::lost:
            return 0xe811;  // sentiment_dissatisfied
    }
    return 0xe7fe;
}

}  // namespace hm
