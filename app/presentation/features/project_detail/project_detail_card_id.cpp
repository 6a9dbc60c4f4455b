#include "presentation/features/project_detail/project_detail_card_id.h"

#include "l10n/app_localizations.h"

namespace hm {

const QList<ProjectDetailCardId>& allProjectDetailCards() {
    static const QList<ProjectDetailCardId> cards = {
        ProjectDetailCardId::drawing,
        ProjectDetailCardId::progressTimeline,
        ProjectDetailCardId::notes,
        ProjectDetailCardId::schedule,
        ProjectDetailCardId::phases,
        ProjectDetailCardId::billing,
        ProjectDetailCardId::contractsSignOffs,
        ProjectDetailCardId::inventory,
        ProjectDetailCardId::checklists,
        ProjectDetailCardId::files,
        ProjectDetailCardId::aiVisualizer,
        ProjectDetailCardId::chat,
    };
    return cards;
}

QString projectDetailCardName(ProjectDetailCardId id) {
    static const char* const names[] = {
        "drawing",           "progressTimeline", "notes",      "schedule", "phases",       "billing",
        "contractsSignOffs", "inventory",        "checklists", "files",    "aiVisualizer", "chat"};
    return QString::fromLatin1(names[static_cast<int>(id)]);
}

std::optional<ProjectDetailCardId> projectDetailCardFromName(const QString& name) {
    for (ProjectDetailCardId id : allProjectDetailCards())
        if (projectDetailCardName(id) == name) return id;
    return std::nullopt;
}

QString projectDetailCardLabel(const AppLocalizations& t, ProjectDetailCardId id) {
    const QString joiner = QStringLiteral(" / ");
    switch (id) {
        case ProjectDetailCardId::drawing:
            return t.elementDrawing();
        case ProjectDetailCardId::progressTimeline:
            return t.progress() + joiner + t.timeline() + joiner + t.emailLog();
        case ProjectDetailCardId::notes:
            return t.supplierNotes();
        case ProjectDetailCardId::schedule:
            return t.schedule();
        case ProjectDetailCardId::phases:
            return t.phasesTitle();
        case ProjectDetailCardId::billing:
            return t.billing();
        case ProjectDetailCardId::contractsSignOffs:
            return t.contracts() + joiner + t.installSignOff();
        case ProjectDetailCardId::inventory:
            return t.inventory();
        case ProjectDetailCardId::checklists:
            return t.projectChecklist() + joiner + t.permGroupTasks();
        case ProjectDetailCardId::files:
            return t.files();
        case ProjectDetailCardId::aiVisualizer:
            return t.aiVisualizer();
        case ProjectDetailCardId::chat:
            return t.teamChat() + joiner + t.clientChat();
    }
    return {};
}

bool projectDetailCardNeverShown(ProjectDetailCardId id) {
    return id == ProjectDetailCardId::drawing || id == ProjectDetailCardId::inventory ||
           id == ProjectDetailCardId::aiVisualizer;
}

}  // namespace hm
