#pragma once

#include <QWidget>
#include <functional>

#include "data/models/crm/client.h"

class QPushButton;

namespace hm {

// The two tiles of the client form that choose between a business and an individual. It keeps no
// choice of its own: a tap reports the tile's type (also when it is already chosen) and the form sets
// the new choice back with setSelected.
class ClientTypeSelector : public QWidget {
    Q_OBJECT
public:
    ClientTypeSelector(ClientType selected, std::function<void(ClientType)> onChanged,
                       QWidget* parent = nullptr);

    void setSelected(ClientType selected);
    ClientType selected() const { return selected_; }
    // The tile of a type (object names "clientTypeTile_dealer" and "clientTypeTile_customer").
    QPushButton* tile(ClientType type) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void restyle();

    ClientType selected_;
    std::function<void(ClientType)> onChanged_;
    QPushButton* dealerTile_;
    QPushButton* customerTile_;
    bool wide_ = false;
};

}  // namespace hm
