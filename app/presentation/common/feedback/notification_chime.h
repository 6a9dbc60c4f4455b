#pragma once

#include <QString>

namespace hm {

class MediaPlayback;

// The sound of a new incoming message. One shared player: a second chime stops the first and starts the
// sound again. When the sound cannot be played the system alert sound is given instead.
void playNotificationChime();

// The folder the chime's sound is looked for in: the program's sound assets unless a test points elsewhere
// (an empty folder restores them).
QString notificationChimeFolder();
void setNotificationChimeFolder(const QString& folder);

// The shared player; null before the first chime and while sound cannot be played.
MediaPlayback* notificationChimePlayer();

}  // namespace hm
