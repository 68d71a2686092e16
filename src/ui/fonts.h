// Finding the installed font families the windows ask for, whatever the
// language of the desktop.
#pragma once

#include <thread>

#include <QStringList>

namespace korvel::ui {

// The installed families among `wanted`, in the order asked, each under the
// name this machine's font database lists it by. A font may carry its family
// name in several languages (IPA P Gothic is also "IPA Pゴシック"), and
// fontconfig lists it under the name in the desktop's language: a family is
// found by any of its names, so the same faces are used under every locale.
QStringList installedFamilies(const QStringList& wanted);

// Reads fontconfig's configuration and its list of the installed fonts on a
// thread of its own, from construction until wait() or destruction. The
// reading is the largest part of a first window's start that does not need
// the display: started before the application connects to the display, it
// runs beside that, and the font database finds it done.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
  ~FontConfigurationReader() { wait(); }
  // Returns once the reading is done.
  void wait();

 private:
  std::thread thread_;
};

}  // namespace korvel::ui
