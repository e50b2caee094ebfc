#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. The floors are
# the rows of the layout table in README.md, bottom to top; folders named in
# one row share a floor. Every folder with a CMakeLists.txt must be in the table.
# Includes are read as g++ reads them, in every form it takes, and their names
# found as it finds them; an include whose name a macro gives cannot be judged
# and fails too.
# Usage: check_layers.sh [source directory]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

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

# Perl, not grep: a directive may be split by comments and continued lines,
# and where a name lands depends on which files exist. Perl comes with every
# Debian; python3 does not.
perl -w - "$floors" <<'PERL' || status=1
use strict;
use Cwd qw(abs_path);

my %floor_of = map { split / / } split /\n/, $ARGV[0];
my $root = abs_path('.');
my $bad = 0;

# The C and C++ files of the table's folders; a file of another name that
# one of them includes is read too, since the compiler reads it as C++.
my (@queue, %queued);
sub walk {
  my ($dir) = @_;
  opendir(my $handle, $dir) or die "check_layers: $dir: $!\n";
  for my $entry (sort readdir $handle) {
    next if $entry eq '.' || $entry eq '..';
    my $path = "$dir/$entry";
    if (-d $path) {
      walk($path) unless -l $path;
    } elsif ($entry =~ /\.(?:c|cc|cpp|cxx|c\+\+|h|hh|hpp|hxx|h\+\+|inc|inl|ipp|tcc|tpp)\z/) {
      push @queue, $path unless $queued{$path}++;
    }
  }
}
for my $dir (sort keys %floor_of) { walk($dir) if -d $dir && !-l $dir }

# The folder under the root that an existing file lands in, its links
# followed as the kernel follows them; nothing for a file outside the
# project's folders.
my %landing;
sub folder_of {
  my ($path) = @_;
  return $landing{$path} //= do {
    my $real = -f $path ? abs_path($path) : undef;
    defined $real && $real =~ m{\A\Q$root\E/([^/]+)/} ? $1 : '';
  };
}

# The first three translation phases of one file: continued lines joined,
# comments and literals passed over, and every #include, #include_next and
# #import (# or %:) seen as [line, "" or <>, name]; an empty form for one
# whose name is not written out.
sub includes_in {
  my ($file) = @_;
  open(my $in, '<:raw', $file) or die "check_layers: $file: $!\n";
  my $text = do { local $/; <$in> };
  $text =~ s/\A\xEF\xBB\xBF//;
  # g++ ends a line at \r\n and at a lone \r as well.
  $text =~ s/\r\n?/\n/g;
  # A backslash ends a continued line even with blanks after it. Where lines
  # were joined is kept, so that messages give the file's own line.
  my ($s, $from, @joins) = ('', 0);
  while ($text =~ /\\[ \t\f\x0B]*\n/g) {
    $s .= substr($text, $from, $-[0] - $from);
    push @joins, length $s;
    $from = $+[0];
  }
  $s .= substr($text, $from);

  my ($line, $counted, $join) = (1, 0, 0);
  my $line_at = sub {
    my ($at) = @_;
    $line += substr($s, $counted, $at - $counted) =~ tr/\n//;
    $counted = $at;
    $join++ while $join < @joins && $joins[$join] <= $at;
    return $line + $join;
  };
  # Blanks and comments inside a directive; a block comment may span lines.
  my $gap = qr{(?:[ \t\f\x0B]++|/\*.*?\*/)*+}s;

  my @found;
  my $line_start = 1;
  pos($s) = 0;
  while (pos($s) < length $s) {
    if ($s =~ /\G\n/gc) { $line_start = 1; next }
    next if $s =~ m{\G(?:[ \t\f\x0B]+|/\*.*?\*/|//[^\n]*)}gcs;
    if ($line_start && $s =~ /\G(?:#|%:)/gc) {
      my $hash = $-[0];
      $line_start = 0;
      next unless $s =~ /\G$gap(?:include_next|include|import)\b/gc;
      my $name = $s =~ /\G$gap"([^"\n]*)"/gc ? ['""', $1]
               : $s =~ /\G$gap<([^>\n]*)>/gc ? ['<>', $1]
               : ['', ''];
      push @found, [$line_at->($hash), @$name];
      next;
    }
    $line_start = 0;
    # A raw string runs to its own closing delimiter, over lines and quotes.
    if ($s =~ /\G(?:u8|[uUL])?R"([^ ()\\\t\f\x0B\n]{0,16})\(/gc) {
      my $end = $1;
      $s =~ /\G.*?\)\Q$end\E"/gcs or last;
      next;
    }
    # Numbers first, for the quote that separates their digits (1'000).
    next if $s =~ /\G(?:\.?[0-9](?:[eEpP][-+]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*
                    |[A-Za-z_\x80-\xFF][\w\x80-\xFF]*)/gcx;
    next if $s =~ /\G(?:"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')/gc;
    $s =~ m{\G(?:[^\n\w"'/.\x80-\xFF \t\f\x0B]+|.)}gc;
  }
  return @found;
}

while (defined(my $file = shift @queue)) {
  my ($here) = $file =~ m{\A(.*)/};
  my ($dir) = $file =~ m{\A([^/]+)/};
  for (includes_in($file)) {
    my ($line, $form, $name) = @$_;
    if ($form eq '') {
      print STDERR "$file:$line: the header of this include is not written out in \"\" or <>,",
        " so its floor cannot be checked\n";
      $bad = 1;
      next;
    }
    # A quoted name is looked for beside the including file first; both forms
    # then in the source root, the project's one include folder. A name found
    # nowhere in the project is a system or library header.
    my @tries = $name =~ m{\A/} ? ($name)
              : $form eq '""' ? ("$here/$name", $name)
              : ($name);
    my ($path) = grep { -f } @tries;
    next unless defined $path;
    my $included = folder_of($path);
    next unless exists $floor_of{$included};
    if ($floor_of{$included} > $floor_of{$dir}) {
      print STDERR "$file:$line: $dir/ includes $included/, a floor above it\n";
      $bad = 1;
    }
    # Read what is included too when no walk reaches it.
    my $real = abs_path($path);
    my $rel = substr($real, length($root) + 1);
    push @queue, $rel unless $queued{$rel}++;
  }
}
exit $bad;
PERL
exit $status
