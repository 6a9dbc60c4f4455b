#include "data/models/project/project_enums.h"

namespace hm {

quint32 stageColor(ProjectStage stage) {
    switch (stage) {
        case ProjectStage::lead:
            return 0xFF2196F3;
        case ProjectStage::design:
            return 0xFFFFC107;
        case ProjectStage::quoted:
            return 0xFFFF9800;
        case ProjectStage::approved:
            return 0xFF2B7A48;
        case ProjectStage::production:
            return 0xFF7B1FA2;
        case ProjectStage::installation:
            return 0xFF1E5DA3;
        case ProjectStage::completed:
            return 0xFF9E9E9E;
        case ProjectStage::cancelled:
            return 0xFFBF2E28;
        case ProjectStage::lost:
            return 0xFF616161;
    }
    return 0xFF2196F3;
}

MaterialIcon stageIcon(ProjectStage stage) {
    switch (stage) {
        case ProjectStage::lead:
            return {"person_add", 0xE492};
        case ProjectStage::design:
            return {"architecture", 0xE090};
        case ProjectStage::quoted:
            return {"request_quote", 0xE52F};
        case ProjectStage::approved:
            return {"check_circle", 0xE159};
        case ProjectStage::production:
            return {"construction", 0xE189};
        case ProjectStage::installation:
            return {"home_repair_service", 0xE31C};
        case ProjectStage::completed:
            return {"done_all", 0xE1F7};
        case ProjectStage::cancelled:
            return {"cancel", 0xE139};
        case ProjectStage::lost:
            return {"sentiment_dissatisfied", 0xE578};
    }
    return {"person_add", 0xE492};
}

std::vector<ProjectStage> allowedTransitions(ProjectStage stage) {
    using S = ProjectStage;
    switch (stage) {
        case S::lead:
            return {S::design, S::cancelled, S::lost};
        case S::design:
            return {S::quoted, S::lead, S::cancelled, S::lost};
        case S::quoted:
            return {S::approved, S::design, S::cancelled, S::lost};
        case S::approved:
            return {S::production, S::quoted, S::cancelled, S::lost};
        case S::production:
            return {S::installation, S::approved, S::cancelled, S::lost};
        case S::installation:
            return {S::completed, S::production, S::cancelled, S::lost};
        case S::completed:
            return {S::installation};
        case S::cancelled:
        case S::lost:
            return {S::lead};
    }
    return {};
}

quint32 priorityColor(ProjectPriority priority) {
    switch (priority) {
        case ProjectPriority::low:
            return 0xFF9E9E9E;
        case ProjectPriority::medium:
            return 0xFF2196F3;
        case ProjectPriority::high:
            return 0xFFFF9800;
        case ProjectPriority::urgent:
            return 0xFFBF2E28;
    }
    return 0xFF2196F3;
}

const char* roomTypeLabel(RoomType room) {
    switch (room) {
        case RoomType::kitchen:
            return "Cozinha";
        case RoomType::bathroom:
            return "Banheiro";
        case RoomType::laundry:
            return "Lavanderia";
        case RoomType::bar:
            return "Bar/Área Gourmet";
        case RoomType::outdoor:
            return "Área Externa";
        case RoomType::office:
            return "Escritório";
        case RoomType::other:
            return "Outro";
    }
    return "Outro";
}

char32_t roomTypeIconCodePoint(RoomType room) {
    switch (room) {
        case RoomType::kitchen:
            return 0xE35E;
        case RoomType::bathroom:
            return 0xE0CE;
        case RoomType::laundry:
            return 0xE398;
        case RoomType::bar:
            return 0xE38C;
        case RoomType::outdoor:
            return 0xE1B7;
        case RoomType::office:
            return 0xF079A;
        case RoomType::other:
            return 0xE53B;
    }
    return 0xE53B;
}

}  // namespace hm
