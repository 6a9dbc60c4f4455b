#pragma once

#include <QWidget>

#include "data/models/scheduling/connected_calendar.h"

namespace hm {

// An event of the user's Google calendar beside the activities: Google blue, its start time when it has
// one, its title on up to two lines and a "Google" tag. A click opens the event's web page in the outside
// browser (only an http(s) link is ever opened); it cannot be dragged or resized.
class GoogleEventCard : public QWidget {
public:
    GoogleEventCard(GoogleCalendarEvent event, QWidget* parent = nullptr);

    const GoogleCalendarEvent& event() const { return event_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GoogleCalendarEvent event_;
};

}  // namespace hm
