#!/usr/bin/env bash
# desktop-entry-test.sh SOURCE_DIR CMAKE BUILD_DIR
#
# Plays the desktop entry in a scratch home: scripts/install-desktop-entry with a stand-in app that notes
# the arguments it is started with, desktop-file-validate on the entry, a link opened by xdg-open and by
# gio reaching the stand-in, a binary path that needs quotes, --uninstall removing exactly what it set,
# and the entry that `cmake --install` writes. Exits 77 (skipped) when a desktop tool is missing.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: desktop-entry-test.sh SOURCE_DIR CMAKE BUILD_DIR" >&2
  exit 2
fi
source_dir=$1 cmake=$2 build=$3
for tool in desktop-file-validate xdg-open gio; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/bootstrap installs it)"; exit 77; }
done
script=$source_dir/scripts/install-desktop-entry

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pellora-desktop.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "desktop entry: $*" >&2; exit 1; }

# A home of its own; nothing of the real user's desktop is read or written.
export HOME=$scratch/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS XDG_CURRENT_DESKTOP DESKTOP_SESSION
unset DBUS_SESSION_BUS_ADDRESS BROWSER
mkdir -p "$HOME"
entry=$HOME/.local/share/applications/pellora.desktop
icon=$HOME/.local/share/icons/hicolor/scalable/apps/pellora.svg
mimeapps=$HOME/.config/mimeapps.list

make_stand_in() {
  mkdir -p "$(dirname "$1")"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"$(dirname "$0")/received.txt"\n' >"$1"
  chmod +x "$1"
}

# expect_delivered LINK RECEIVED COMMAND...: runs COMMAND LINK and waits (real time: the app is another
# process) for the stand-in to note the link in RECEIVED.
expect_delivered() {
  local link=$1 received=$2
  shift 2
  "$@" "$link" >"$scratch/opener.log" 2>&1 || fail "$* $link failed: $(cat "$scratch/opener.log")"
  for _ in $(seq 100); do
    grep -qxF -- "$link" "$received" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$* did not deliver $link; the app got: $(cat "$received" 2>/dev/null)"
}

# A mimeapps.list with the user's own defaults, which install and uninstall keep.
mkdir -p "$(dirname "$mimeapps")"
printf '[Default Applications]\ntext/html=browser.desktop\n' >"$mimeapps"

app=$scratch/apps/pellora
make_stand_in "$app"
"$script" --binary "$app" >/dev/null || fail "install failed"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
grep -qxF "Exec=$app --deeplink %u" "$entry" || fail "Exec is not the bare path: $(grep ^Exec "$entry")"
grep -qx "Icon=pellora" "$entry" || fail "no Icon"
[ -s "$icon" ] || fail "the icon is not installed"
"$script" --binary "$app" >/dev/null || fail "a second install failed"
[ "$(grep -c '^x-scheme-handler/pellora=pellora.desktop$' "$mimeapps")" -eq 1 ] || fail "defaults doubled"

# xdg-open opens scheme links only with a display; any name will do, nothing is drawn.
expect_delivered 'pellora://?data=%7B%22data%22%3A%7B%7D%7D' "$scratch/apps/received.txt" env DISPLAY=:99 xdg-open
expect_delivered 'pellora.training://?data=%7B%7D' "$scratch/apps/received.txt" gio open
grep -qx -- "--deeplink" "$scratch/apps/received.txt" || fail "the app was not started with --deeplink"

# A path with a space is quoted; gio starts it (xdg-utils' own launcher cannot take quotes).
spaced="$scratch/my apps/pellora"
make_stand_in "$spaced"
"$script" --binary "$spaced" >/dev/null || fail "install with a spaced path failed"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the quoted entry"
grep -qxF "Exec=\"$spaced\" --deeplink %u" "$entry" || fail "the spaced path is not quoted: $(grep ^Exec "$entry")"
expect_delivered 'pellora://?data=spaced' "$scratch/my apps/received.txt" gio open

"$script" --uninstall >/dev/null || fail "uninstall failed"
[ ! -e "$entry" ] || fail "the entry is left behind"
[ ! -e "$icon" ] || fail "the icon is left behind"
! grep -q 'pellora.desktop' "$mimeapps" || fail "the link defaults are left behind: $(cat "$mimeapps")"
grep -qx 'text/html=browser.desktop' "$mimeapps" || fail "uninstall removed the user's own default"

# `cmake --install` writes the same entry for the installed binary.
prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install failed: $(cat "$scratch/install.log")"
installed=$prefix/share/applications/pellora.desktop
desktop-file-validate "$installed" || fail "desktop-file-validate rejects the installed entry"
grep -qxF "Exec=$prefix/bin/pellora --deeplink %u" "$installed" || fail "the installed Exec: $(grep ^Exec "$installed")"
diff <(grep -v '^Exec=' "$installed") <(grep -v '^Exec=' <("$script" --print /x)) >/dev/null ||
  fail "the installed entry differs from the per-user one"
[ -s "$prefix/share/icons/hicolor/scalable/apps/pellora.svg" ] || fail "the icon is not installed under the prefix"
echo "desktop entry: valid; xdg-open and gio deliver links; uninstall and cmake --install as expected"
