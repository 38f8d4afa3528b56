#!/usr/bin/env bash
# install-and-run.sh CMAKE BUILD_DIR
#
# Installs the build into a scratch prefix, then runs the installed binary headless for a few frames
# with a fresh data folder. Passes when the binary, its assets and the desktop entry are under the
# prefix and the installed binary read its assets from there, not from the source tree.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: install-and-run.sh CMAKE BUILD_DIR" >&2
  exit 2
fi
cmake=$1 build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/pellora-install.XXXXXX")
prefix=$(cd "$prefix" && pwd -P)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed" >&2; exit 1; }
for file in bin/pellora share/pellora/assets/settings.json share/applications/pellora.desktop; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

data=$prefix/data
mkdir -p "$data"
(cd "$prefix" && ./bin/pellora --headless --seed 1 --data-dir "$data" --frames 30) >"$prefix/run.log" 2>&1
status=$?
if [ $status -ne 0 ]; then
  cat "$prefix/run.log" >&2
  echo "the installed binary exited with $status" >&2
  exit 1
fi
if ! grep -q "with the assets in $prefix/share/pellora/assets" "$data/pellora.log"; then
  grep -m1 "starting at scene" "$data/pellora.log" >&2
  echo "the installed binary did not read the installed assets" >&2
  exit 1
fi
if grep -q "\[error\]" "$data/pellora.log"; then
  grep "\[error\]" "$data/pellora.log" >&2
  echo "the installed binary logged errors" >&2
  exit 1
fi
