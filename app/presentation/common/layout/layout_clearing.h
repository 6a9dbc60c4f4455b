#pragma once

class QLayout;

namespace hm {

// Empties a layout before it is filled again: its widgets are hidden at once (so nothing old shows or takes
// clicks) and deleted once the event being handled is over, because a click on one of them may be what asked
// for the rebuild.
void clearLayoutLater(QLayout* layout);

}  // namespace hm
