#!/bin/sh
# Writes a GBK copy of a UTF-8 source file for the clang fuzz build. clang has
# no -fexec-charset=GBK, but it keeps the bytes of narrow literals as they are,
# so narrow literals stored in GBK give the same GBK texts g++ makes. Only the
# narrow string and character literals are converted, as g++ converts them:
# u8, u, U and L literals and the comments keep their UTF-8 bytes (the
# diagram's case rows are u8 texts and hold signs GBK lacks).
# Usage: gbk_copy.sh SOURCE DESTINATION
set -eu
src=$1
dst=$2
mkdir -p "$(dirname "$dst")"

# Step 1: every comment and every literal that is not narrow is set aside as
# a numbered place holder (\001 number \002), so the rest can go to iconv.
perl -0777 -e '
  my ($src, $kept_file) = @ARGV;
  open(my $in, "<:raw", $src) or die "gbk_copy.sh: $src: $!\n";
  local $_ = <$in>;
  $_ = "" unless defined;
  die "gbk_copy.sh: $src holds the bytes 001 or 002\n" if /[\001\002]/;
  my (@kept, $out);
  my $keep = sub { push @kept, $_[0]; $out .= "\001" . $#kept . "\002"; };
  while ((pos() // 0) < length) {
    if (/\G(\/\/[^\n]*)/gc || /\G(\/\*.*?\*\/)/gcs) { $keep->($1); }
    elsif (/\G((?:u8|u|U|L)?)R"([^()\\\s]{0,16})\((.*?)\)\2"/gcs) {
      if ($1 eq "") { $out .= "R\"$2($3)$2\""; } else { $keep->($&); }
    }
    elsif (/\G((?:u8|u|U|L)?)("(?:[^"\\\n]|\\.)*")/gcs || /\G((?:u8|u|U|L)?)(\x27(?:[^\x27\\\n]|\\.)*\x27)/gcs) {
      if ($1 eq "") { $out .= $2; } else { $keep->($1 . $2); }
    }
    elsif (/\G([0-9](?:[0-9A-Za-z_.]|\x27(?=[0-9A-Za-z])|(?<=[eEpP])[+-])*)/gc) { $out .= $1; }
    elsif (/\G([A-Za-z_][A-Za-z0-9_]*)/gc) { $out .= $1; }
    elsif (/\G(.)/gcs) { $out .= $1; }
  }
  open(my $kf, ">:raw", $kept_file) or die;
  print $kf join("\000", @kept);
  print $out;
' "$src" "$dst.kept" > "$dst.narrow"

# Step 2: the narrow rest to GBK.
iconv -f UTF-8 -t GBK "$dst.narrow" > "$dst.gbk"
# A double-byte character whose second byte is a backslash would start an
# escape inside a literal; refuse such a copy rather than build wrong texts.
if ! perl -0777 -ne 'while (/\G([\x81-\xFE][\x40-\xFE]|[\x00-\xFF])/gs) {
       exit 1 if length($1) == 2 && substr($1, 1, 1) eq "\\" }' "$dst.gbk"; then
  echo "gbk_copy.sh: $src holds a character whose GBK form ends in a backslash" >&2
  rm -f "$dst.kept" "$dst.narrow" "$dst.gbk"
  exit 1
fi

# Step 3: what was set aside goes back in place, as it was.
perl -0777 -e '
  my ($gbk_file, $kept_file) = @ARGV;
  open(my $kf, "<:raw", $kept_file) or die;
  my $kept = <$kf>;
  my @kept = defined $kept ? split(/\000/, $kept, -1) : ();
  open(my $in, "<:raw", $gbk_file) or die;
  local $_ = <$in>;
  $_ = "" unless defined;
  s/\001([0-9]+)\002/$kept[$1]/g;
  print;
' "$dst.gbk" "$dst.kept" > "$dst.tmp"
rm -f "$dst.kept" "$dst.narrow" "$dst.gbk"
mv "$dst.tmp" "$dst"
