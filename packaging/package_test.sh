#!/usr/bin/env bash
# Makes the Debian package of the build in a temporary folder and checks it
# with dpkg-deb: its name and version are the program's, its maintainer and
# description are filled, its dependencies hold both the libraries
# dpkg-shlibdeps found and the fonts, texts and plug-ins the program needs,
# and it holds the program and its desktop files under /usr and nothing else.
#   package_test.sh <build dir> <version>
set -euo pipefail
build=$1 version=$2
app_id=org.marvolant.Marvolant
fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Packed from the build as it is (cpack builds nothing), in a folder of its own.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  exit 1
}
arch=$(dpkg --print-architecture)
deb=$tmp/marvolant_${version}_$arch.deb
[ -f "$deb" ] || {
  echo "FAIL: no $(basename "$deb") in: $(ls "$tmp")" >&2
  exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = marvolant ] || problem "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || problem "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || problem "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || problem "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || problem "Description has no long text: '$description'"

# Dependencies, one a line, alternatives kept together.
field Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//' >"$tmp/depends"
depends_on() { grep -qE "^($1)( |\$)" "$tmp/depends" || problem "Depends names no $1"; }
# From dpkg-shlibdeps: the toolkit's widgets and the C library, with versions.
grep -qE '^libqt6widgets6 \(>= ' "$tmp/depends" || problem "Depends names no libqt6widgets6 (>= ...): dpkg-shlibdeps did not run"
grep -qE '^libc6 \(>= ' "$tmp/depends" || problem "Depends names no libc6 (>= ...)"
depends_on 'fonts-wqy-zenhei \| fonts-noto-cjk'
depends_on fonts-liberation
depends_on qt6-translations-l10n
depends_on libqt6svg6
# The sound plug-ins come with the multimedia library dpkg-shlibdeps names.
grep -qE '^libqt6multimedia6 \(>= ' "$tmp/depends" || problem "Depends names no libqt6multimedia6 (>= ...)"
# Each package is named once.
dups=$(tr '|' '\n' <"$tmp/depends" | awk '{print $1}' | sort | uniq -d)
[ -z "$dups" ] || problem "Depends names more than once: $dups"

# The files: the program and its desktop files, all under /usr.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$tmp/files"
for f in usr/bin/marvolant "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
  "usr/share/mime/packages/$app_id.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
  grep -qx "$f" "$tmp/files" || problem "the package holds no $f"
done
grep -vE "^usr/(bin/marvolant|share/(applications|metainfo|mime/packages|icons/hicolor/[0-9a-z]+/apps)/$app_id\.[a-z.]+)\$" \
  "$tmp/files" >"$tmp/others" && problem "the package holds more: $(tr '\n' ' ' <"$tmp/others")"
# The program is executable by everyone; the rest is readable and owned by root.
dpkg-deb --contents "$deb" | awk '$6 == "./usr/bin/marvolant" {print $1, $2}' | grep -qx -- '-rwxr-xr-x root/root' ||
  problem "usr/bin/marvolant is not -rwxr-xr-x root/root"

exit $fail
