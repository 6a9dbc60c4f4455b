#pragma once

namespace hm {

// Connects the message area to the rest of the application: failures of backend calls read as the
// user's sentence (naming a missing permission), errors hold back the review prompt, and a message that
// repeats the e-mail verification prompt just raised is not shown twice. Error texts follow the
// installed language from then on.
void installFeedbackHooks();

}  // namespace hm
