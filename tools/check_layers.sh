#!/usr/bin/env bash
# Fails when a file opens a file of a folder above its own. The floors are the
# rows of the layout table in README.md, bottom to top; folders named in one
# row share a floor. Every folder with a CMakeLists.txt must be in the table.
# What a file opens is what g++ says it opened, all the way down: for a source
# the build compiled, what the build recorded (ninja -t deps); for any other
# source, g++ -MM with its flags from compile_commands.json. A header that no
# file of its floor or below opened, or a source the build leaves out, is read
# alone (-MM) with the flags of the source of its name, else of a source in
# its folder. So a header is held to its own floor, whoever includes it.
# Usage: check_layers.sh BUILD_DIR [SOURCE_DIR]
set -euo pipefail
shopt -s nullglob
build=$(realpath "$1")
cd "${2:-$(dirname "$0")/..}"
root=$PWD

# "folder floor" for every folder named in the table's first column.
floors=$(awk '
  /^## Layout/ { in_layout = 1; next }
  in_layout && /^## / { exit }
  in_layout && /^\| *`/ {
    split($0, cells, "|")
    floor++
    rest = cells[2]
    while (match(rest, /`[a-z_]+\/`/)) {
      print substr(rest, RSTART + 1, RLENGTH - 3), floor
      rest = substr(rest, RSTART + RLENGTH)
    }
  }' README.md)
if [ -z "$floors" ]; then
  echo "check_layers: no layout table in README.md" >&2
  exit 1
fi

status=0
for dir in */; do
  dir=${dir%/}
  if [ -f "$dir/CMakeLists.txt" ] && ! grep -qx "$dir [0-9]*" <<<"$floors"; then
    echo "check_layers: $dir/ is not in README.md's layout table" >&2
    status=1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# From the build: "file opened..." for every source whose record is newer
# than all it lists, and "file<TAB>directory<TAB>command without -o and -c"
# for every compile; paths relative to the root, links followed, files outside
# it left out. Perl, not python3: perl comes with build-essential, python3 not
# with every Debian.
{ (cd "$build" && ninja -t deps 2>/dev/null) || true; } | perl -MJSON::PP -MCwd=realpath -MTime::HiRes=stat -e '
  my ($root, $build, $tmp) = @ARGV;
  sub path { my ($path, $dir) = @_; $path =~ m{^/} ? $path : "$dir/$path" }
  my %rel;
  sub rel { $rel{$_[0]} //= (realpath($_[0]) // "") =~ s{^\Q$root\E/}{}r =~ s{^/.*}{}r }
  open(my $recorded, ">", "$tmp/recorded") or die;
  my ($made, @files);
  my $flush = sub {
    print $recorded join(" ", grep { $_ ne "" } @files), "\n" if $made && @files && $files[0] ne "";
    @files = ();
  };
  while (<STDIN>) {
    if (/^\S/) { $flush->(); $made = /^(.*): #deps .*\(VALID\)$/ && (stat(path($1, $build)))[9] }
    elsif ($made && /^\s+(\S.*?)\s*$/) {
      my $path = path($1, $build);
      $made = 0 unless ((stat($path))[9] // $made) < $made;
      push @files, rel($path);
    }
  }
  $flush->();
  open(my $in, "<", "$build/compile_commands.json") or die "check_layers: $build/compile_commands.json: $!\n";
  for (@{decode_json(do { local $/; <$in> })}) {
    my ($file, $dir, $command) = @$_{qw(file directory command)};
    $command =~ s/ -o \S+| -c \S+//g;
    $file = rel(path($file, $dir));
    print "$file\t$dir\t$command\n" if $file ne "";
  }' "$root" "$build" "$tmp" >"$tmp/compiles"

if ! grep -q . "$tmp/compiles"; then
  echo "check_layers: $build/compile_commands.json compiles nothing of $root" >&2
  exit 1
fi

# One line a job, "number file directory command": every compile not
# recorded, and every other C++ file of the table's folders that no file of its
# floor or below opened, with the flags of the source of its name, else of a
# source in its folder, else of any.
awk -F'\t' -v OFS='\t' '
  function near(path, k) {
    if (k == 1) sub(/\.[^.\/]*$/, "", path)
    if (k == 2) sub(/\/.*/, "", path)
    return k < 3 ? path : ""
  }
  part == 1 { split($0, cell, " "); floor[cell[1]] = cell[2] + 0; next }
  !(near($1, 2) in floor) { next }
  part == 2 {
    n = split($0, opened, " ")
    recorded[opened[1]]
    for (i = 2; i <= n; i++)
      if (near(opened[i], 2) in floor && floor[near(opened[i], 2)] >= floor[near($1, 2)]) covered[opened[i]]
    next
  }
  part == 3 {
    built[$1]
    if (!($1 in recorded)) print ++jobs, $0
    for (k = 1; k <= 3; k++) if (!((k, near($1, k)) in flags)) flags[k, near($1, k)] = $2 OFS $3
    next
  }
  !($1 in built) && !($1 in covered) {
    for (k = 1; k <= 3; k++) if ((k, near($1, k)) in flags) { print ++jobs, $1, flags[k, near($1, k)]; break }
  }' part=1 <(echo "$floors") part=2 "$tmp/recorded" part=3 "$tmp/compiles" \
  part=4 <(find $(cut -d' ' -f1 <<<"$floors") -type f -regex '.*\.\(h\|hh\|hpp\|hxx\|c\|cc\|cpp\|cxx\)' 2>/dev/null) \
  >"$tmp/jobs"

# A job writes what g++ opened, or why it could not read the file. -MG: a
# header the build makes (moc, pictures) or of a library missing here is
# taken as named.
opened() {
  local n file dir command
  IFS=$'\t' read -r n file dir command <<<"$1"
  cd "$dir" && eval "$command -x c++ -MM -MG -MT x -MF \"\$tmp/\$n.d\" \"\$root/\$file\"" 2>"$tmp/$n.err" ||
    { echo "check_layers: g++ cannot read $file with the flags it was given, so its floor cannot be checked:"
      sed 's/^/  /' "$tmp/$n.err"; } >"$tmp/$n.failed"
}
export -f opened
export tmp root
xargs -d '\n' -P "$(nproc)" -n 1 bash -c 'opened "$1"' _ <"$tmp/jobs"
# "file opened..." for each job g++ could read, as the build's record is.
perl -MCwd=realpath -F'\t' -lane '
  BEGIN { $root = shift }
  open(my $deps, "<", "$ENV{tmp}/$F[0].d") or next;
  my @opened = grep { $_ ne "x:" && $_ ne "\\" } split " ", do { local $/; <$deps> };
  print join " ", $F[1], grep { s{^\Q$root\E/}{} } map { realpath(m{^/} ? $_ : "$F[2]/$_") // "" } @opened' \
  "$root" "$tmp/jobs" >"$tmp/opened"

if [ -n "$(echo "$tmp"/*.failed)" ]; then
  cat "$tmp"/*.failed >&2
  status=1
fi
awk '
  NR == FNR { floor[$1] = $2 + 0; next }
  {
    top = $1; sub(/\/.*/, "", top)
    if (!(top in floor)) next
    for (i = 2; i <= NF; i++) {
      up = $i; sub(/\/.*/, "", up)
      if (up in floor && floor[up] > floor[top] && !seen[$1, $i]++) {
        print $1 " opens " $i ": " up "/ is a floor above " top "/" > "/dev/stderr"
        bad = 1
      }
    }
  }
  END { exit bad }' <(echo "$floors") "$tmp/recorded" "$tmp/opened" || status=1
exit $status
