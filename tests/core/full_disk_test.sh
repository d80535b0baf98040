#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes on a full filesystem: a small tmpfs in a mount namespace of its
# own (root only). The list of clubs left out keeps its clubs, and
# `catalogue --copy` fails without leaving an empty copy.
set -u
core_tests=$1
binary=$2
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root for a tmpfs"
unshare --mount true 2>/dev/null || skip "unshare --mount is not allowed here"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/data" "$dir/bin"
# Away from the build folder's catalogue, which --copy would not copy past.
cp "$binary" "$dir/bin/clubdraw"
binary=$dir/bin/clubdraw
# A catalogue of some 5 KB, smaller than a file's write buffer.
for i in $(seq 1 110); do
  printf '"England","Premier","(level 1)",0,"Club %03d"\r\n' "$i"
done >"$dir/small.txt"

export QT_QPA_PLATFORM=offscreen LC_ALL=C XDG_DATA_HOME=$dir/data XDG_DATA_DIRS=$dir/system
unset LANGUAGE
unshare --mount --propagation private bash -s "$dir" "$core_tests" "$binary" <<'INNER'
set -u
dir=$1 core_tests=$2 binary=$3
status=0
fail() { echo "FAIL: $*"; status=1; }
mount -t tmpfs -o size=16k none "$dir/data" || exit 77
mkdir "$dir/data/clubdraw"
list=$dir/data/clubdraw/left-out.txt
printf '"Norway","Molde"\n"Norway","Brann"\n"Norway","Viking"\n' >"$list"
dd if=/dev/zero of="$dir/data/fill" bs=1k count=64 2>/dev/null
[ "$(df --output=avail "$dir/data" | tail -1 | tr -d ' ')" -eq 0 ] || fail "the tmpfs is not full"

CLUBDRAW_FULL_DISK_LIST=$list "$core_tests" --gtest_filter=LeaveOutFile.aFullDiskKeepsTheList \
  --gtest_brief=1 || fail "the list on a full disk"
[ "$(wc -l <"$list")" -eq 3 ] || fail "the list lost its clubs: $(cat "$list")"

timeout 10 "$binary" --catalogue "$dir/small.txt" catalogue --copy >"$dir/out" 2>"$dir/err"
rc=$?
copy=$dir/data/clubdraw/kortliste_eng.txt
if [ "$rc" -eq 1 ] && [ ! -e "$copy" ] && [ ! -s "$dir/out" ] &&
   grep -qF "$copy" "$dir/err"; then
  echo "ok: --copy on a full disk fails, names the copy and leaves none"
else
  fail "--copy on a full disk gave status $rc, out: $(cat "$dir/out") err: $(cat "$dir/err");" \
    "copy: $(ls -l "$copy" 2>&1)"
fi
ls -A "$dir/data/clubdraw" | grep -v '^left-out.txt$' && fail "a temporary file was left behind"
exit $status
INNER
