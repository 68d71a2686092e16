// Finding the installed font families the windows ask for, whatever the
// language of the desktop.
#pragma once

#include <QStringList>

namespace korvel::ui {

// The installed families among `wanted`, in the order asked, each under the
// name this machine's font database lists it by. A font may carry its family
// name in several languages (IPA P Gothic is also "IPA Pゴシック"), and
// fontconfig lists it under the name in the desktop's language: a family is
// found by any of its names, so the same faces are used under every locale.
QStringList installedFamilies(const QStringList& wanted);

}  // namespace korvel::ui
