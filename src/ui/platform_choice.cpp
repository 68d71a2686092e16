#include "ui/platform_choice.h"

#include <cstdlib>

namespace korvel::ui {

std::optional<std::string> chosenQtPlatform(const std::function<std::optional<std::string>(const char*)>& env) {
  const auto set = [&env](const char* name) {
    const std::optional<std::string> value = env(name);
    return value && !value->empty();
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;
  const bool wayland = set("WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == std::optional<std::string>("wayland");
  if (wayland && set("DISPLAY")) return "xcb;wayland";
  return std::nullopt;
}

void choosePlatformFromEnvironment() {
  const std::optional<std::string> platform = chosenQtPlatform([](const char* name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
  });
  if (platform) ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace korvel::ui
