#!/usr/bin/env bash
# Checks the Debian package and the installation as a distribution would:
# builds the package (make package), runs lintian on it (no errors allowed),
# validates the desktop entry and the metainfo, installs into a scratch
# DESTDIR and runs the installed programs' --version.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}

for tool in lintian desktop-file-validate appstreamcli dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-package: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

make --no-print-directory package BUILD="$build"
version=$(sed -n 's/^#define KORVEL_VERSION "\(.*\)"$/\1/p' "$build/generated/korvel/version.h")
deb=$build/korvel_${version}_$(dpkg --print-architecture).deb
echo "== lintian $deb"
# Errors fail; warnings and notes are shown.
lintian --fail-on error --display-info "$deb"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
echo "== install into a DESTDIR"
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null

echo "== desktop-file-validate"
desktop-file-validate "$stage"/usr/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml

echo "== installed programs"
cli_version=$("$stage/usr/bin/korvel-cli" --version)
echo "$cli_version"
[ "$cli_version" = "korvel-cli $version" ]
gui_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/korvel" --version)
echo "$gui_version"
[ "$gui_version" = "korvel $version" ]
echo "== manuals"
for page in korvel korvel-cli; do
  # groff's warnings about the page itself fail the check.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
  fi
  echo "$page.1 reads cleanly"
done
echo "check-package: all good"
