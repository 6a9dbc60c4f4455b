#pragma once

namespace hm {

// Registers the settings hub and its account pages, the trash and the personal preferences, wired to the
// sign-in holder, the recent-settings list and the company repository of the app's state container.
void registerSettingsArea();

}  // namespace hm
