#pragma once

#include <QWidget>
#include <functional>

namespace hm {

struct CreateActivityForm;
namespace state {
class ProviderContainer;
}

// One linked activity's tab: its type, date, time, duration, participants, notes and Google sync choice.
// It has no job, address or warnings of its own; edits go straight into the form's draft.
class LinkedActivityTab : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> typeChanged;
        std::function<void()> removeRequested;
    };
    LinkedActivityTab(state::ProviderContainer& container, CreateActivityForm& form, int index, bool wide,
                      Callbacks callbacks, QWidget* parent = nullptr);

private:
    QWidget* typeDateGroup(int index);
    QWidget* durationParticipantGroup(int index);

    state::ProviderContainer& container_;
    CreateActivityForm& form_;
    Callbacks callbacks_;
};

}  // namespace hm
