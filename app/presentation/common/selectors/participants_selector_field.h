#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/selectors/participant_picker_sheet.h"

class QVBoxLayout;

namespace hm {

struct ParticipantsSelectorOptions {
    std::optional<QString> companyId;  // none: the signed-in user's company
    QList<qint64> selectedIds;
    std::function<void(const QList<qint64>&)> onChanged;
    std::optional<QString> label;
    std::optional<QString> helperText;
    std::optional<QString> activityTypeKey;
};

// The participants block of the activity forms: the chosen members as removable chips and a button that
// opens the picker. The chosen list lives with the caller and comes back through onChanged.
class ParticipantsSelectorField : public QWidget {
    Q_OBJECT
public:
    ParticipantsSelectorField(ParticipantsSelectorOptions options, ParticipantSources sources,
                              std::function<std::optional<QString>()> signedInCompanyId,
                              QWidget* parent = nullptr);

    void showTeam(const ParticipantTeamState& state);
    // Removes the first occurrence of the id and reports the new list.
    void removeChip(qint64 userId);
    // Opens the picker and reports its answer (also an unchanged one).
    void openPicker();

    // "nothing", "loading", "error", "empty" or "chips".
    QString shown() const { return shown_; }
    QStringList chipNames() const { return chipNames_; }
    QString addButtonText() const { return addText_; }
    QString companyId() const { return companyId_; }

private:
    void clearBody();
    QWidget* chip(qint64 userId, const QList<TeamMember>& pickable);
    QWidget* addButton();

    ParticipantsSelectorOptions options_;
    ParticipantSources sources_;
    QString companyId_;
    QVBoxLayout* body_ = nullptr;
    QString shown_;
    QStringList chipNames_;
    QString addText_;
};

}  // namespace hm
