#!/usr/bin/env bash
# scripts/new-game, played into a scratch folder: the skeleton is complete, registered once, and its
# sources pass the compiler's syntax check with the build's include paths.
#   new-game-test.sh SOURCE_DIR BUILD_DIR CXX
set -euo pipefail
source_dir=$1 build_dir=$2 cxx=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "new-game-test: $*" >&2; exit 1; }

mkdir -p "$scratch/src/games" "$scratch/assets"
cp "$source_dir/src/games/GameScenes.cpp" "$scratch/src/games/"
cp "$source_dir/assets/game-lists.json" "$source_dir/assets/sprites-covers.json" "$scratch/assets/"
registry="$scratch/src/games/GameScenes.cpp"

# The highest number no game has yet.
n=99
while grep -qE "Games::BM$n::" "$registry"; do n=$((n - 1)); done
id="bm$n" cls="Bm$n"

for bad in 0 100 x7 ""; do
    if "$source_dir/scripts/new-game" "$bad" --root "$scratch" 2>/dev/null; then fail "took number '$bad'"; fi
done
"$source_dir/scripts/new-game" "$n" --root "$scratch" >/dev/null

expected=(
    "src/games/$id/${cls}Scenes.h" "src/games/$id/${cls}Scenes.cpp"
    "src/games/$id/${cls}GameRuleManager.h" "src/games/$id/${cls}GameRuleManager.cpp"
    "src/games/$id/${cls}GameUIHandler.h" "src/games/$id/${cls}GameEffectHandler.h"
    "src/games/$id/${cls}SystemUIHandler.h" "src/games/$id/${cls}GuideManager.h"
    "assets/games/$id.json" "assets/localization/en/$id.json" "assets/localization/ja/$id.json"
    "assets/localization/zh-TW/$id.json" "tests/games/$id/${cls}GameTest.cpp" "tests/journeys/game-$id.txt")
for file in "${expected[@]}"; do
    [[ -s $scratch/$file ]] || fail "no $file"
    ! grep -q '@[A-Z]*@' "$scratch/$file" || fail "$file keeps a placeholder"
done
for json in "assets/games/$id.json" assets/localization/*/"$id.json" assets/game-lists.json assets/sprites-covers.json; do
    (cd "$scratch" && jq -e . $json >/dev/null) || fail "$json is not JSON"
done
[[ $(jq -r .trainingType "$scratch/assets/games/$id.json") == "$id" ]] || fail "the asset's tag is not $id"
for list in $(jq -r '.lists[].name' "$scratch/assets/game-lists.json"); do
    [[ $(jq --arg l "$list" --arg id "$id" '[.lists[] | select(.name == $l) | .GameElements[] | select(.Tag == $id)] | length' \
        "$scratch/assets/game-lists.json") == 1 ]] || fail "$id is not once in the list $list"
done
jq -e --arg c "cover_$id" 'has($c)' "$scratch/assets/sprites-covers.json" >/dev/null || fail "no cover_$id"

# Registered once, in order, and the list still a list: every game but the last followed by a comma.
[[ $(grep -c "^#include \"games/$id/${cls}Scenes.h\"$" "$registry") == 1 ]] || fail "the include is not there once"
[[ $(grep -cE "^    Games::BM$n::${cls}Scenes,?$" "$registry") == 1 ]] || fail "the game is not listed once"
games=$(grep -E '^    Games::BM[0-9]{2}::Bm[0-9]{2}Scenes,?$' "$registry")
[[ $games == "$(sort <<<"$games")" ]] || fail "the list of games is out of order"
[[ $(grep -vc ',$' <<<"$games") == 1 && $(tail -n1 <<<"$games") != *, ]] || fail "the list's commas are off"

# A second run leaves everything as it was.
before=$(cat "$registry" "$scratch/assets/game-lists.json" | md5sum)
if "$source_dir/scripts/new-game" "$n" --root "$scratch" 2>/dev/null; then fail "made $id twice"; fi
[[ $(cat "$registry" "$scratch/assets/game-lists.json" | md5sum) == "$before" ]] || fail "a refused run changed files"

# The sources compile as far as the syntax check goes, the scratch tree's games first on the include path.
includes=$(grep '"command": .*-c [^ ]*/src/games/GameScenes.cpp"' "$build_dir/compile_commands.json" |
    grep -oE -- '-I[^ ]+' | tr '\n' ' ')
[[ -n $includes ]] || fail "no compile command for GameScenes.cpp in $build_dir"
for source in "$registry" "$scratch/src/games/$id"/*.cpp "$scratch/tests/games/$id"/*.cpp; do
    # shellcheck disable=SC2086
    "$cxx" -std=c++20 -fsyntax-only -I"$scratch/src" $includes -I"$source_dir/tests" "$source" ||
        fail "$(basename "$source") does not compile"
done
echo "new-game-test: $id made, registered once and compiling"
