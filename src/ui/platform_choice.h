// The Qt platform the windows run on, chosen from the environment before
// the application object exists.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvel::ui {

// The value for QT_QPA_PLATFORM that Korvel sets itself, or nothing to
// leave Qt's own choice. The program is seven cooperating windows that
// place themselves and keep the moon-face, orbit and time-pad windows on
// top; a Wayland session lets no program do either. So on a Wayland
// session that also offers an X server (XWayland, DISPLAY), the windows run
// through X ("xcb", with Wayland as the fallback when Qt has no X plugin).
// A QT_QPA_PLATFORM of the user's always wins; without an X server Qt
// chooses as ever. `env` reads a variable, nothing when unset.
std::optional<std::string> chosenQtPlatform(const std::function<std::optional<std::string>(const char*)>& env);

// The same for this process: sets QT_QPA_PLATFORM when a choice is made.
void choosePlatformFromEnvironment();

}  // namespace korvel::ui
