#!/usr/bin/env bash
# Builds the Debian package into a folder of its own, then checks every file
# it holds (with mode and owner), its control fields and its Depends, and
# that the installed texts carry this version.
set -euo pipefail
cpack=$1 config=$2 version=$3

if ! command -v dpkg-deb >/dev/null; then
  echo "skipped: dpkg-deb is not installed, so no Debian package can be built or read"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/korvel_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "no korvel_${version}_${arch}.deb among:"
  ls "$work"
  exit 1
fi

failed=0
fail() { echo "$*"; failed=1; }

# Every file and link, never a build product more or less.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$work/contents"
sort >"$work/expected" <<'EOT'
-rwxr-xr-x root/root ./usr/bin/korvel
-rwxr-xr-x root/root ./usr/bin/korvel-cli
-rw-r--r-- root/root ./usr/share/applications/io.github.korvel.korvel.desktop
-rw-r--r-- root/root ./usr/share/bash-completion/completions/korvel-cli
-rw-r--r-- root/root ./usr/share/doc/korvel/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/korvel/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/korvel.svg
-rw-r--r-- root/root ./usr/share/korvel/translations/korvel_en.qm
-rw-r--r-- root/root ./usr/share/man/man1/korvel-cli.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/korvel.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.korvel.korvel.metainfo.xml
EOT
diff -u "$work/expected" "$work/contents" || fail "the package holds other files than these"
# Folders: root's and world-readable.
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") { print "folder:", $0 }' \
  | grep . && fail "folders with other modes or owners"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = korvel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[[ $description == *"Moon"* && $description == *"月齢"* ]] || fail "Description not in English and Japanese"

# Depends: the three the program needs at run time, and what the libraries of
# the built programs call for (shlibdeps), each only once.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort)
for name in fonts-ipafont-gothic fonts-dejavu-core qt6-translations-l10n libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qx "$name" <<<"$depends" || fail "Depends lacks $name: $(field Depends)"
done
[ -z "$(uniq -d <<<"$depends")" ] || fail "Depends names a package twice: $(field Depends)"

# The texts carry the one version; the compressed ones are whole gzip files.
dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
grep -qx "X-Korvel-Version=$version" "$share/applications/io.github.korvel.korvel.desktop" \
  || fail "desktop entry without version $version"
grep -q "<release version=\"$version\"" "$share/metainfo/io.github.korvel.korvel.metainfo.xml" \
  || fail "metainfo without release $version"
# What a software centre shows: the developer, the icon, the release's
# description, the content rating and what to launch.
metainfo=$share/metainfo/io.github.korvel.korvel.metainfo.xml
python3 - "$metainfo" "$version" <<'PY' || fail "metainfo lacks what a software centre shows"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
developer = root.find("developer")
assert developer is not None and developer.get("id") and developer.findtext("name"), "developer"
assert root.findtext("icon[@type='stock']") == "korvel", "stock icon"
release = root.find(f"releases/release[@version='{sys.argv[2]}']")
assert release is not None and release.find("description/p") is not None, "release description"
assert root.find("content_rating[@type='oars-1.1']") is not None, "content rating"
assert root.findtext("launchable[@type='desktop-id']") == "io.github.korvel.korvel.desktop", "launchable"
PY
[ -f "$share/icons/hicolor/scalable/apps/korvel.svg" ] || fail "the stock icon korvel is not installed"
for page in korvel korvel-cli; do
  gzip -t "$share/man/man1/$page.1.gz" || fail "$page.1.gz is not a gzip file"
  zcat "$share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Korvel $version\"" || fail "$page.1 without version $version"
done
zcat "$share/doc/korvel/changelog.gz" | head -1 | grep -q "^korvel ($version) " || fail "changelog does not begin with $version"
head -1 "$share/doc/korvel/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright not in Debian's machine-readable format"

exit $failed
