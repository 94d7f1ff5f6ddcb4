#!/usr/bin/env bash
# The program's layers depend one way only:
#   app/                                        may include anything of the program
#   catalogue/  stimuli/  info/  workshop/      (the windows) may include each other, ui/ and core/,
#                                               never app/
#   ui/                                         (the widget helpers) may include only ui/ and core/
#   core/                                       (the engines and services) may include only core/
#                                               (besides Qt and the system); links.sh checks that
#                                               they call no Qt Gui or Widgets
# Fails, naming each, on an #include that points the wrong way. tests/, bench/ and tools/ are not
# checked: they may include any layer, but no layer may include them.
#
#   layers.sh [ROOT]     check the source tree at ROOT (by default the one this script belongs to)
#   layers.sh --selftest check that fixtures/layers, which holds wrong-way includes of every form,
#                        gives exactly the complaints in fixtures/layers/expected.txt
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} == --selftest ]]; then
    fixture=$here/fixtures/layers
    status=0
    found=$("$0" "$fixture") || status=$?
    if [[ $status -ne 1 ]]; then
        echo "the check passed a tree with wrong-way includes (exit status $status)" >&2
        exit 1
    fi
    diff -u "$fixture/expected.txt" <(printf '%s\n' "$found") || exit 1
    echo "every wrong-way include of the fixture was found, and nothing else"
    exit 0
fi

root=$(cd "${1:-$here/..}" && pwd)
layers=(app catalogue stimuli info workshop ui core)

# The folders a file in folder $1 may include from.
allowed() {
    case $1 in
        app) echo "app catalogue stimuli info workshop ui core" ;;
        catalogue | stimuli | info | workshop) echo "catalogue stimuli info workshop ui core" ;;
        ui) echo "ui core" ;;
        core) echo "core" ;;
    esac
}

# A path relative to the root with "." and ".." worked out; "../..." when it leaves the root.
normalise() {
    local part parts=() IFS=/
    for part in $1; do
        case $part in
            '' | .) ;;
            ..) if ((${#parts[@]})); then unset 'parts[-1]'; else parts=(..); fi ;;
            *) parts+=("$part") ;;
        esac
    done
    normalised="${parts[*]}"
}

# Sets target to the program's file an include names, relative to the root, or to nothing when it
# names none (Qt, the system). A quoted name is looked for beside the including file first, as the
# compiler does.
find_target() {
    local file=$1 form=$2 name=$3
    target=
    if [[ $form == '"' && -e "$root/${file%/*}/$name" ]]; then
        normalise "${file%/*}/$name"
    elif [[ -e "$root/$name" || $name == */* && -d "$root/${name%%/*}" ]]; then
        normalise "$name"
    else
        return 0
    fi
    [[ $normalised == ../* || $normalised == .. ]] || target=$normalised
}

wrong=0
while IFS= read -r file; do
    folder=${file%%/*}
    permitted=" $(allowed "$folder") "
    number=0
    while IFS= read -r line; do
        number=$((number + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        find_target "$file" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        [[ -n $target ]] || continue
        to=${target%%/*}
        [[ $target == */* ]] || to=.
        if [[ $permitted != *" $to "* ]]; then
            echo "$file:$number: includes $target, but $folder/ may include only: $(allowed "$folder")"
            wrong=1
        fi
    done <"$root/$file"
done < <(cd "$root" && for layer in "${layers[@]}"; do
    [[ -d $layer ]] && find "$layer" -type f \( -name '*.cpp' -o -name '*.h' \)
done | LC_ALL=C sort)

exit $wrong
