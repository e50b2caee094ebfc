#!/usr/bin/env bash
# Makes the Debian package of the build in a temporary folder and checks one
# of two things.
#   contents:  with dpkg-deb, its name and version are the program's with the
#              packaging's revision, its maintainer and description are
#              filled, its dependencies hold both the libraries dpkg-shlibdeps
#              found and the fonts, texts and plug-ins the program needs, and
#              it holds the program, its desktop files, its manual page,
#              copyright, changelog and lintian overrides under /usr and
#              nothing else; lintian, where installed, finds no error and
#              nothing to warn of but the hardening, the other check's.
#   hardening: its program is built hardened as Debian builds its packages,
#              read from the program itself and, where installed, by lintian.
#              Only the Release build, the one the package is made from, is.
#   package_test.sh <build dir> <package version> contents|hardening
set -euo pipefail
build=$1 version=$2 check=$3
case $check in
  contents | hardening) ;;
  *)
    echo "package_test.sh: no check named '$check' (contents or hardening)" >&2
    exit 2
    ;;
esac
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

root=$tmp/root
dpkg-deb --extract "$deb" "$root"

# Debian's checker, where installed; each check judges its own tags.
lintian_ran=0
if command -v lintian >/dev/null 2>&1; then
  if lintian --fail-on none --display-info "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err"; then
    lintian_ran=1
  else
    cat "$tmp/lintian.err" >&2
    problem "lintian could not check the package"
  fi
else
  echo "lintian is not installed (tools/install_packages.sh installs it): the package is not checked with it"
fi

if [ "$check" = hardening ]; then
  # Hardened as Debian builds: relocations read-only after start (RELRO) and
  # done at start (BIND_NOW), the stack guard, and string and memory calls
  # checked (their _chk forms).
  program=$root/usr/bin/marvolant
  readelf --program-headers --wide "$program" | grep -q GNU_RELRO || problem "usr/bin/marvolant has no RELRO"
  readelf --dynamic --wide "$program" | grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' ||
    problem "usr/bin/marvolant binds its symbols lazily"
  readelf --dyn-syms --wide "$program" >"$tmp/symbols"
  grep -q ' __stack_chk_fail' "$tmp/symbols" || problem "usr/bin/marvolant has no stack guard"
  grep -qE ' __[a-z]+_chk(@| |$)' "$tmp/symbols" || problem "usr/bin/marvolant calls no checked string or memory function"
  # Nothing of lintian's hardening tags, among its notes too.
  if [ $lintian_ran = 1 ] && grep -E 'hardening-' "$tmp/lintian" >&2; then
    problem "lintian finds the lines above"
  fi
  exit $fail
fi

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

# The files: the program, its desktop files, its manual page, its documents
# and its word to lintian, all under /usr.
doc=usr/share/doc/marvolant
man=usr/share/man/man1/marvolant.1.gz
overrides=usr/share/lintian/overrides/marvolant
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$tmp/files"
for f in usr/bin/marvolant "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
  "usr/share/mime/packages/$app_id.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "usr/share/icons/hicolor/48x48/apps/$app_id.png" $doc/copyright $doc/changelog.Debian.gz $man $overrides; do
  grep -qx "$f" "$tmp/files" || problem "the package holds no $f"
done
grep -vE "^usr/(bin/marvolant|share/(applications|metainfo|mime/packages|icons/hicolor/[0-9a-z]+/apps)/$app_id\.[a-z.]+)\$" \
  "$tmp/files" | grep -vxF -e $doc/copyright -e $doc/changelog.Debian.gz -e $man -e $overrides >"$tmp/others" &&
  problem "the package holds more: $(tr '\n' ' ' <"$tmp/others")"
# The program is executable by everyone; the rest is readable and owned by root.
dpkg-deb --contents "$deb" | awk '$6 == "./usr/bin/marvolant" {print $1, $2}' | grep -qx -- '-rwxr-xr-x root/root' ||
  problem "usr/bin/marvolant is not -rwxr-xr-x root/root"

# The copyright in Debian's machine-readable form: the whole program under the
# GPL, version 3 or later, whose text Debian keeps in common-licenses.
copyright=$root/$doc/copyright
if [ -f "$copyright" ]; then
  head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    problem "the copyright file is not in the machine-readable format"
  grep -qx 'Files: \*' "$copyright" || problem "the copyright file covers not every file"
  [ "$(grep -c '^License: GPL-3+$' "$copyright")" = 2 ] ||
    problem "the copyright file does not put the files under GPL-3+ and give that licence's text"
  grep -qF /usr/share/common-licenses/GPL-3 "$copyright" || problem "the copyright file names no licence text"
fi
# Compressed as Debian wants: no time in the header (bytes 4 to 7), the
# best compression (byte 8 is 2).
gzip_header_is_plain() {
  [ "$(od -An -tu1 -j4 -N5 "$1" | tr -s ' ' | sed 's/^ //')" = "0 0 0 0 2" ] ||
    problem "$1 is not compressed with gzip -9n"
}
changelog=$root/$doc/changelog.Debian.gz
if [ -f "$changelog" ]; then
  gzip_header_is_plain "$changelog"
  first=$(gzip -dc "$changelog" | head -n1)
  [[ "$first" == "marvolant ($version) "*"; urgency="* ]] || problem "the changelog begins '$first', not with $version"
  gzip -dc "$changelog" | grep -qE '^ -- [^<]+ <[^>]+>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} ' ||
    problem "the changelog's entry has no trailer line"
fi
page=$root/$man
if [ -f "$page" ]; then
  gzip_header_is_plain "$page"
  gzip -dc "$page" | grep -q '^\.TH MARVOLANT 1 ' || problem "the manual page has no title line for marvolant(1)"
  gzip -dc "$page" | grep -qx 'marvolant \\- .*' || problem "the manual page names no marvolant in NAME"
  gzip -dc "$page" | grep -qF '*.aie' || problem "the manual page does not speak of *.aie files"
fi

# Debian's checker: no error and no warning, but for the hardening tags that
# the hardening check judges (in the Release build the package is made from).
if [ $lintian_ran = 1 ] && grep -E '^(E|W): ' "$tmp/lintian" | grep -vE '^[EW]: [^ ]+: hardening-' >&2; then
  problem "lintian finds the lines above"
fi

exit $fail
