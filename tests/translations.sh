#!/usr/bin/env bash
# The texts a translator gets: the build's lupdate target gathers, without a complaint about the
# sources, a text of every kind the program shows, each in the context the program translates it in;
# and none of what must stay as it is (a file name, a settings or draft key, an object name, the
# ideas file's own words). Every language the program ships has a translation of every text.
#
#   translations.sh CMAKE BUILD TS SHIPPED    build the lupdate target in the build folder BUILD, then
#                                             check the file TS it writes, and the shipped languages'
#                                             files it brings up to date in the folder SHIPPED
set -euo pipefail
cmake=$1 build=$2 ts=$3 shipped=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

"$cmake" --build "$build" --target brightmill_lupdate >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
# lupdate names the file and line of whatever it could not read as a translatable text.
if grep -E '\.(cpp|h):[0-9]+:' "$work/log" >&2; then
    fail "lupdate complained about the sources"
fi
[[ -s $ts ]] || { echo "no $ts" >&2; exit 1; }

# "context<TAB>source" for every message; a source of several lines by its first line.
awk '
    function text(s) {
        gsub(/&apos;/, "'\''", s); gsub(/&quot;/, "\"", s); gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s)
        gsub(/&amp;/, "\\&", s); return s
    }
    /<name>/ { context = $0; sub(/.*<name>/, "", context); sub(/<\/name>.*/, "", context) }
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source); sub(/<byte .*/, "", source)
                 print context "\t" text(source) }
' "$ts" >"$work/sources"

# One text of each kind, in the context it is translated in: a layout caption, a window title and a
# message of each window; an exercise and a sub-prompt; a step prompt and a step caption of the
# workshop; a piece of the Read Me and the Suggestions message; a window caption, a picture's name
# and a word of the stimuli; the core's questions and reasons.
while IFS='|' read -r context source; do
    grep -qxF "$context"$'\t'"$source" "$work/sources" || fail "not offered for translation in $context: $source"
done <<'EOF'
Form1|Problem Identification Only
Form1|Brightmill 300+. Includes more than 300 creativity exercises.
Form1|You must complete all boxes before you can move on.
Form2|Spend a few minutes reading this.
Form2|Read Me
Form15|Answer 1
Form15|Creative Writing
Form15|That is the end of the workshop. Everything you wrote is in your ideas file.
catalogue|Why do you need a solution? Write five answers.
catalogue|In one minute:
workshop|while playing your favourite sport.
workshop|A most CRITICAL step...
info|...Can creativity be learned?
info|Please send suggestions, issues etc... to %1
stimuli|Random Words
stimuli|A giraffe chewing a leaf
stimuli|X-ray
ui|Close
ideasfile|It is a folder, not a file.
settingsstore|The file could not be written.
EOF

# What must never be translated.
cut -f2 "$work/sources" | grep -nE \
    -e '^[a-z][A-Za-z0-9]*$' \
    -e '^(Text|Check|Command|Label|Line|Picture|Form|Timer|Help)[0-9]+$' \
    -e '^[^ ]*\.(txt|json|lock|qm|png|jpg|gif)$' -e '^(:|~)?/' \
    -e '^(Brightmill|Timer|Idea %1 | :)$' >"$work/wrong" &&
    fail "offered for translation, but names a file, a key or an object, or is the ideas file's own: $(cat "$work/wrong")"

# A text added to the program without a translation in a shipped language would show in English
# there: lupdate marks it unfinished in that language's file.
languages=0
for file in "$shipped"/brightmill_*.ts; do
    [[ -e $file ]] || continue
    languages=$((languages + 1))
    if grep -q 'type="unfinished"' "$file"; then
        fail "$(basename "$file"): $(grep -c 'type="unfinished"' "$file") texts without a translation (build/translations/lupdate holds the file with them marked; translate them in translations/)"
    fi
done
[[ $languages -gt 0 ]] || fail "no shipped language in $shipped"

[[ $failed -eq 0 ]] && echo "$(wc -l <"$work/sources") texts offered for translation, translated in $languages languages"
exit $failed
