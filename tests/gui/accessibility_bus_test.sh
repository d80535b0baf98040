#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window tests that need a screen reader's view: on a virtual display,
# with a session bus and the accessibility bus, where Qt sends what a screen
# reader hears. Elsewhere those tests skip themselves.
set -u
tests=$1
filter=$2
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "skipped: at-spi-bus-launcher is missing"; exit 77; }
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$dir/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus launcher lives as long as the session; the tests' status is the
# session's.
dbus-run-session -- bash -c '"$1" --launch-immediately 2>/dev/null &
sleep 1
"$2" --gtest_filter="$3" >"$4/out" 2>&1
status=$?
kill %1 2>/dev/null
exit $status' _ "$launcher" "$tests" "$filter" "$dir" 2>/dev/null
status=$?
cat "$dir/out"
grep -q "\[  SKIPPED \]" "$dir/out" && { echo "FAIL: skipped with the bus running"; exit 1; }
exit "$status"
