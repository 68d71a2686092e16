// The Qt platform chosen from the environment: X through XWayland on a
// Wayland session, the user's own choice always first.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/platform_choice.h"

namespace korvel {
namespace {

TEST(PlatformChoiceTest, XWaylandOnAWaylandSessionTheUsersChoiceAlwaysWins) {
  const struct {
    const char* what;
    std::map<std::string, std::string> env;
    std::optional<std::string> chosen;
  } cases[] = {
      {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb;wayland"},
      {"Wayland session named by its type", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
      {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
      {"Wayland with an empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, std::nullopt},
      {"the user's wayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       std::nullopt},
      {"the user's offscreen", {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":0"}}, std::nullopt},
      {"an empty QT_QPA_PLATFORM is no choice",
       {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       "xcb;wayland"},
      {"an X session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, std::nullopt},
      {"no display at all", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto env = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(ui::chosenQtPlatform(env), c.chosen);
  }
}

}  // namespace
}  // namespace korvel
