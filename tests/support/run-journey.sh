#!/usr/bin/env bash
# run-journey.sh PELLORA FAKE_BACKEND SOURCE_DIR SCRIPT
#
# Plays one journey script on the shipped binary, headless, with a fresh data folder. Directive comments:
#   #@ args ARG...      arguments added to every run
#   #@ run-args ARG...  arguments added to the run this line is in
#   #@ restart          ends one run; the next starts a new process on the same data folder
#   #@ beside EXIT ARG...  once the run's app is up (its pellora.sock is there), a second pellora on the
#                       same data folder with ARG... (not headless unless ARG says so) must end with
#                       status EXIT; then the file beside-done appears in the work folder, which the
#                       run's script waits for with "wait-file beside-done"
#   #@ backend DIR...   serve the canned replies in DIR (relative to SOURCE_DIR) with pellora-fake-backend
#                       on a free loopback port, and point the app's backend address at it; with several
#                       folders, the first that has a reply for a path answers it
#   #@ run-backend DIR... the folders served during the run this line is in (same port)
#   #@ never-logged TEXT fail a run whose output holds TEXT
#   #@ settings FILE    deployment settings override FILE (relative to SOURCE_DIR), as --settings FILE;
#                       with a backend, its address is added to them
#   #@ block PATH       before the first run, a plain file takes the place of PATH in the data folder, so
#                       nothing can be written at or below it (a read-only folder: the tests may run as root)
#   #@ never-asked PATH after the last run, fail if the fake backend received a request for PATH
# Every screenshot is also checked for readability (--check-readable): text size, fit, edges, contrast,
# tap size.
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

backend_port=0
backend_serving=
# start_backend DIR... : serves the folders' canned replies (the first with a reply for a path answers),
# on the port of the first start when restarted, so the app's settings stay right.
start_backend() {
  local args=() replies
  for replies in "$@"; do
    [[ $replies = /* ]] || replies=$source_dir/$replies
    [ -d "$replies" ] || fail "no replies folder $replies"
    args+=(--replies "$replies")
  done
  if [ -n "$backend_pid" ]; then
    kill "$backend_pid" 2>/dev/null
    wait "$backend_pid" 2>/dev/null
  fi
  local mark
  touch "$work/backend.log"
  mark=$(wc -l <"$work/backend.log")
  "$fake_backend" --port "$backend_port" "${args[@]}" >>"$work/backend.log" 2>&1 &
  backend_pid=$!
  local url= tries=0
  # A real-time wait: the server starts in another process.
  while [ -z "$url" ] && [ $tries -lt 200 ]; do
    url=$(tail -n +"$((mark + 1))" "$work/backend.log" |
      sed -n 's/^pellora-fake-backend serving .* at \(http:[^ ]*\)$/\1/p')
    [ -n "$url" ] || { kill -0 "$backend_pid" 2>/dev/null || break; sleep 0.025; }
    tries=$((tries + 1))
  done
  [ -n "$url" ] || fail "the fake backend did not start: $(cat "$work/backend.log")"
  backend_serving="$*"
  if [ "$backend_port" = 0 ]; then
    backend_port=${url##*:}
    backend_url=$url
    printf '{"backend.baseUrl": "%s"}\n' "$url" >"$work/settings.json"
    common_args+=(--settings "$work/settings.json")
  fi
}

backends=$(directive_words backend)
if [ -n "$backends" ]; then
  [ "$(wc -l <<<"$backends")" -eq 1 ] || fail "only one '#@ backend' line is allowed"
  read -ra backend_dirs <<<"$backends"
  start_backend "${backend_dirs[@]}"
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

while read -r blocked; do
  [ -n "$blocked" ] || continue
  case $blocked in /* | *..*) fail "'#@ block' takes a path inside the data folder: $blocked" ;; esac
  mkdir -p "$(dirname "$data/$blocked")" && : >"$data/$blocked" || fail "cannot block $blocked"
done < <(directive_words block)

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
  run_backend=$(sed -n 's/^[[:space:]]*#@[[:space:]]*run-backend[[:space:]]\+\(.*\)$/\1/p' "$part")
  if [ -n "$run_backend" ]; then
    [ -n "$backends" ] || fail "'#@ run-backend' needs a '#@ backend'"
    read -ra run_dirs <<<"$run_backend"
  else
    run_dirs=("${backend_dirs[@]}")
  fi
  [ -z "$backends" ] || [ "${run_dirs[*]}" = "$backend_serving" ] || start_backend "${run_dirs[@]}"

  output=$work/run-$run.log
  rm -f "$work/beside-done"
  (cd "$work" && exec timeout "$run_timeout" "$pellora" --headless --check-readable --seed 1 --data-dir "$data" \
    --script "$part" "${common_args[@]}" "${run_args[@]}") >"$output" 2>&1 &
  app_pid=$!
  beside=0
  while read -r line; do
    [ -n "$line" ] || continue
    read -ra words <<<"$line"
    beside=$((beside + 1))
    tries=0
    # A real-time wait: the app listens once it holds the data folder.
    while [ ! -S "$data/pellora.sock" ] && [ $tries -lt 400 ] && kill -0 "$app_pid" 2>/dev/null; do
      sleep 0.025
      tries=$((tries + 1))
    done
    beside_output=$work/run-$run-beside-$beside.log
    (cd "$work" && timeout "$run_timeout" "$pellora" --data-dir "$data" "${common_args[@]}" "${words[@]:1}") \
      >"$beside_output" 2>&1
    beside_status=$?
    if [ "$beside_status" != "${words[0]}" ]; then
      kill "$app_pid" 2>/dev/null
      wait "$app_pid" 2>/dev/null
      echo "journey $name: run $run: the start beside it ended with $beside_status, not ${words[0]}:" >&2
      cat "$beside_output" >&2
      exit 1
    fi
  done < <(sed -n 's/^[[:space:]]*#@[[:space:]]*beside[[:space:]]\+\(.*\)$/\1/p' "$part")
  touch "$work/beside-done"
  wait "$app_pid"
  status=$?
  while read -r text; do
    [ -n "$text" ] || continue
    if [ $status -eq 0 ] && grep -qF -- "$text" "$output"; then
      echo "journey $name: run $run logged \"$text\"" >&2
      status=1
    fi
  done < <(directive_words never-logged)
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
while read -r path; do
  [ -n "$path" ] || continue
  [ -n "$backend_pid" ] || fail "'#@ never-asked' needs a '#@ backend'"
  if grep -q "^[A-Z]* $path\( \|$\)" "$work/backend.log"; then
    echo "journey $name: the backend was asked for $path:" >&2
    cat "$work/backend.log" >&2
    exit 1
  fi
done < <(directive_words never-asked)
echo "journey $name: $runs run(s) passed"
