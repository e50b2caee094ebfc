#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what landed there:
# exactly the program, its desktop files, its manual page, its Debian
# documents and lintian overrides, the icon in each size it names, the
# desktop entry and the AppStream file valid by the freedesktop tools, and a
# desktop built from the installed folders alone giving saved files the
# program's types by the exact ending of their names, and only those, and
# the types the program's entry.
#   install_test.sh <build dir> <source dir> <write_seed_files program> <mime_type_of program>
set -euo pipefail
build=$1 source=$2 write_seed_files=$3 mime_type_of=$4
app_id=org.marvolant.Marvolant
fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}
need() {
  command -v "$1" >/dev/null 2>&1 || {
    echo "FAIL: $1 is missing (package $2; tools/install_packages.sh installs it)" >&2
    exit 1
  }
}
need desktop-file-validate desktop-file-utils
need update-desktop-database desktop-file-utils
need appstreamcli appstream
need update-mime-database shared-mime-info
need xdg-mime xdg-utils
need mimetype libfile-mimeinfo-perl
need readelf binutils
[ -x "$mime_type_of" ] || {
  echo "FAIL: no MIME query program $mime_type_of" >&2
  exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  exit 1
}

# Exactly these files, nothing of the tests, benchmarks or tools.
sizes=$(sed -n 's/^app_icon_\([0-9]*\) .*/\1/p' "$source/resources/pictures/manifest.txt" | sort -n)
[ -n "$sizes" ] || problem "the manifest names no icon size"
{
  echo usr/bin/marvolant
  echo "usr/share/applications/$app_id.desktop"
  echo "usr/share/metainfo/$app_id.metainfo.xml"
  echo "usr/share/mime/packages/$app_id.xml"
  echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  echo usr/share/man/man1/marvolant.1.gz
  echo usr/share/doc/marvolant/copyright
  echo usr/share/doc/marvolant/changelog.Debian.gz
  echo usr/share/lintian/overrides/marvolant
  for s in $sizes; do echo "usr/share/icons/hicolor/${s}x$s/apps/$app_id.png"; done
} | sort >"$tmp/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" || problem "the installed files differ from the list above"

share=$root/usr/share
[ -x "$root/usr/bin/marvolant" ] || problem "bin/marvolant is not executable"
# Installed, the program finds its libraries where the system keeps them, not
# in the build folder.
if readelf -d "$root/usr/bin/marvolant" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  problem "bin/marvolant still looks for libraries in the build folder"
fi

# Each PNG is as large as the folder it lies in says (width and height from
# its header).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for s in $sizes; do
  png=$share/icons/hicolor/${s}x$s/apps/$app_id.png
  [ -f "$png" ] || continue
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || problem "$png is no PNG"
  [ "$(png_size "$png")" = "${s}x$s" ] || problem "$png is $(png_size "$png"), not ${s}x$s"
done

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" || problem "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
  problem "appstreamcli refuses the metainfo file"
# The entry names what is installed beside it: its icon, its file types, and
# the AppStream file names the entry.
grep -qx "Icon=$app_id" "$desktop" || problem "the entry's icon is not $app_id"
grep -qx 'Exec=marvolant %f' "$desktop" || problem "the entry does not start marvolant with the file"
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\">" "$share/mime/packages/$app_id.xml" ||
    problem "the entry's type $type is not described"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$share/metainfo/$app_id.metainfo.xml" ||
  problem "the metainfo file does not launch the entry"

# A desktop that knows only what was installed: its type and menu caches built
# by the tools that the package triggers run.
mkdir -p "$tmp/home/.local/share" "$tmp/home/.config"
desk() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" XDG_DATA_DIRS="$share" \
    XDG_CONFIG_HOME="$tmp/home/.config" XDG_CONFIG_DIRS="$tmp/home/.config" "$@"
}
desk update-mime-database "$share/mime"
desk update-desktop-database "$share/applications"
# Files saved by the program as it saves today, and the committed samples
# (saved before the content byte). Copies of the saved ones named with the
# ending in capitals, and with no ending: the program opens neither (it goes
# by the name's exact ending), so the desktop must give them no type of the
# program, or a double click would start it on an empty area.
mkdir -p "$tmp/saved" "$tmp/corpus" "$tmp/upper" "$tmp/unnamed"
"$write_seed_files" "$tmp/saved" "$tmp/corpus" >/dev/null
cp "$tmp/saved/sample.aie" "$tmp/upper/SAMPLE.AIE"
cp "$tmp/saved/sample.aip" "$tmp/upper/SAMPLE.AIP"
cp "$tmp/saved/sample.aie" "$tmp/unnamed/experiment"
cp "$tmp/saved/sample.aip" "$tmp/unnamed/drawing"
# What the desktop's own query says of a saved experiment.
got=$(desk xdg-mime query filetype "$tmp/saved/sample.aie")
[ "$got" = application/x-marvolant-experiment ] || problem "a saved experiment is taken for '$got'"
# Every file in one run of the toolkit's reader of the caches built above
# (the shared-mime-info reader that xdg-mime calls here ignores a glob's case
# rule); "none" is no type of the program.
files=("$tmp/saved/sample.aie" "$tmp/saved/sample.aip" "$source/files/testdata/sample.aie"
  "$source/files/testdata/sample.aip" "$tmp/upper/SAMPLE.AIE" "$tmp/upper/SAMPLE.AIP" "$tmp/unnamed/experiment"
  "$tmp/unnamed/drawing")
types=(application/x-marvolant-experiment application/x-marvolant-hand-drawing application/x-marvolant-experiment
  application/x-marvolant-hand-drawing none none none none)
mapfile -t found < <(desk "$mime_type_of" "${files[@]}")
for i in "${!files[@]}"; do
  if [ "${types[i]}" = none ]; then
    [[ "${found[i]:-}" != application/x-marvolant-* ]] || problem "${files[i]} is taken for ${found[i]}"
  else
    [ "${found[i]:-}" = "${types[i]}" ] || problem "${files[i]} is taken for '${found[i]:-}', not ${types[i]}"
  fi
done
for type in application/x-marvolant-experiment application/x-marvolant-hand-drawing; do
  got=$(desk xdg-mime query default "$type")
  [ "$got" = "$app_id.desktop" ] || problem "$type opens with '$got', not $app_id.desktop"
done

exit $fail
