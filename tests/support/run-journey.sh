#!/usr/bin/env bash
# run-journey.sh PELLORA FAKE_BACKEND SOURCE_DIR SCRIPT
#
# Plays one journey script on the shipped binary, headless, with a fresh data folder. Directive comments:
#   #@ args ARG...      arguments added to every run
#   #@ run-args ARG...  arguments added to the run this line is in
#   #@ restart          ends one run; the next starts a new process on the same data folder
#   #@ backend DIR      serve the canned replies in DIR (relative to SOURCE_DIR) with pellora-fake-backend
#                       on a free loopback port, and point the app's backend address at it
#   #@ settings FILE    deployment settings override FILE (relative to SOURCE_DIR), as --settings FILE;
#                       with a backend, its address is added to them
# Relative paths in the script (screenshots, dumps) land in the journey's work folder, which is kept when
# the journey fails or PELLORA_JOURNEY_KEEP is set. Exit status: 0 when every run passed.
set -uo pipefail

if [ $# -ne 4 ]; then
  echo "usage: run-journey.sh PELLORA FAKE_BACKEND SOURCE_DIR SCRIPT" >&2
  exit 2
fi
# Absolute, since each run starts in the work folder.
pellora=$(readlink -f "$1") fake_backend=$(readlink -f "$2") source_dir=$(readlink -f "$3") script=$(readlink -f "$4")
run_timeout=${PELLORA_JOURNEY_TIMEOUT:-120}
name=$(basename "$script" .txt)

[ -r "$script" ] || { echo "journey $name: cannot read $script" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pellora-journey-$name.XXXXXX")
data=$work/data
mkdir -p "$data"
backend_pid=

finish() {
  local status=$?
  if [ -n "$backend_pid" ]; then
    kill "$backend_pid" 2>/dev/null
    wait "$backend_pid" 2>/dev/null
  fi
  if [ $status -eq 0 ] && [ -z "${PELLORA_JOURNEY_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "journey $name: work folder kept at $work" >&2
  fi
  exit $status
}
trap finish EXIT

fail() {
  echo "journey $name: $*" >&2
  exit 1
}

# The words after a directive, e.g. "#@ args --lang en" -> "--lang en".
directive_words() { sed -n "s/^[[:space:]]*#@[[:space:]]*$1\([[:space:]]\+\(.*\)\)\?[[:space:]]*$/\2/p" "$script"; }

common_args=()
while read -r line; do
  read -ra words <<<"$line"
  common_args+=("${words[@]}")
done < <(directive_words args)

start_backend() {
  local replies=$1
  [[ $replies = /* ]] || replies=$source_dir/$replies
  [ -d "$replies" ] || fail "no replies folder $replies"
  "$fake_backend" --port 0 --replies "$replies" >"$work/backend.log" 2>&1 &
  backend_pid=$!
  local url= tries=0
  # A real-time wait: the server starts in another process.
  while [ -z "$url" ] && [ $tries -lt 200 ]; do
    url=$(sed -n 's/^pellora-fake-backend serving .* at \(http:[^ ]*\)$/\1/p' "$work/backend.log")
    [ -n "$url" ] || { kill -0 "$backend_pid" 2>/dev/null || break; sleep 0.025; }
    tries=$((tries + 1))
  done
  [ -n "$url" ] || fail "the fake backend did not start: $(cat "$work/backend.log")"
  backend_url=$url
  printf '{"backend.baseUrl": "%s"}\n' "$url" >"$work/settings.json"
  common_args+=(--settings "$work/settings.json")
}

backends=$(directive_words backend)
if [ -n "$backends" ]; then
  [ "$(wc -l <<<"$backends")" -eq 1 ] || fail "only one '#@ backend' line is allowed"
  start_backend "$backends"
fi

settings=$(directive_words settings)
if [ -n "$settings" ]; then
  [ "$(wc -l <<<"$settings")" -eq 1 ] || fail "only one '#@ settings' line is allowed"
  [[ $settings = /* ]] || settings=$source_dir/$settings
  [ -r "$settings" ] || fail "cannot read settings file $settings"
  if [ -n "$backends" ]; then
    # One settings file: the deployment's, with the fake backend's address put first.
    { printf '{"backend.baseUrl": "%s", ' "$backend_url"; sed '0,/{/s///' "$settings"; } >"$work/settings.json"
  else
    common_args+=(--settings "$settings")
  fi
fi

runs=$(($(grep -c '^[[:space:]]*#@[[:space:]]*restart[[:space:]]*$' "$script") + 1))
for ((run = 1; run <= runs; run++)); do
  # Lines of the other runs become blank comments so failures name the line of the journey file.
  part=$work/run-$run.txt
  awk -v run="$run" '
    /^[[:space:]]*#@[[:space:]]*restart[[:space:]]*$/ { n++; print "#"; next }
    { if (n + 1 == run) print; else print "#" }' "$script" >"$part"
  run_args=()
  while read -r line; do
    read -ra words <<<"$line"
    run_args+=("${words[@]}")
  done < <(sed -n 's/^[[:space:]]*#@[[:space:]]*run-args[[:space:]]\+\(.*\)$/\1/p' "$part")

  output=$work/run-$run.log
  (cd "$work" && timeout "$run_timeout" "$pellora" --headless --seed 1 --data-dir "$data" --script "$part" \
    "${common_args[@]}" "${run_args[@]}") >"$output" 2>&1
  status=$?
  if [ $status -ne 0 ]; then
    [ $status -eq 124 ] && echo "journey $name: run $run did not end within ${run_timeout}s" >&2
    echo "journey $name: run $run of $runs failed (exit $status), its output:" >&2
    cat "$output" >&2
    if [ -n "$backend_pid" ]; then
      echo "--- fake backend:" >&2
      cat "$work/backend.log" >&2
    fi
    exit 1
  fi
done
echo "journey $name: $runs run(s) passed"
