#pragma once

#include <QPointer>
#include <QWidget>

class QProgressBar;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class UniversalMap;

// Where each team member was last seen: a marker per member coloured by how fresh the position is, the
// signed-in user always green, and a strip of members under the map. The list is read again every 15 s
// while the screen is open.
class TeamMapScreen : public QWidget {
public:
    explicit TeamMapScreen(state::ProviderContainer& container, QWidget* parent = nullptr);

    UniversalMap* map() const { return map_; }

private:
    void showState();
    void showMap(bool refreshing);
    QString currentUserId() const;

    state::ProviderContainer& container_;
    QVBoxLayout* body_;
    QWidget* content_ = nullptr;
    QPointer<UniversalMap> map_;
    QWidget* overlay_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace hm
