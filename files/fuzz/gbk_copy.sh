#!/bin/sh
# Writes a GBK copy of a UTF-8 source file for the clang fuzz build: clang has
# no -fexec-charset=GBK, but it keeps the bytes of narrow literals as they are,
# so a source stored in GBK gives the same GBK literals g++ makes.
# Usage: gbk_copy.sh SOURCE DESTINATION
set -eu
src=$1
dst=$2
mkdir -p "$(dirname "$dst")"
iconv -f UTF-8 -t GBK "$src" > "$dst.tmp"
# A double-byte character whose second byte is a backslash would start an
# escape inside a literal; refuse such a copy rather than build wrong texts.
if ! perl -0777 -ne 'while (/\G([\x81-\xFE][\x40-\xFE]|[\x00-\xFF])/gs) {
       exit 1 if length($1) == 2 && substr($1, 1, 1) eq "\\" }' "$dst.tmp"; then
  echo "gbk_copy.sh: $src holds a character whose GBK form ends in a backslash" >&2
  rm -f "$dst.tmp"
  exit 1
fi
mv "$dst.tmp" "$dst"
