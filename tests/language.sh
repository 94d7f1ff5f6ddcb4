#!/usr/bin/env bash
# The language the program speaks for the languages a session sets, as the real program reads them
# from its environment: the first of the user's languages that it speaks, English among them. --help
# answers in that language, the program's own description and Qt's lines about its options alike,
# and needs no window system.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

english_program="A creativity workshop for one person"
english_qt="Displays help on commandline options."
german_qt="Zeigt Hilfe zu den Kommandozeilenoptionen an."

# (the session's language variables, the language --help must answer in)
while IFS='|' read -r variables expected; do
    # shellcheck disable=SC2086
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" $variables \
        timeout 20 "$program" --help >"$work/out" 2>"$work/err" ||
        { fail "$variables: exit status $?: $(cat "$work/err")"; continue; }
    case $expected in
        en) grep -qF "$english_program" "$work/out" && grep -qF "$english_qt" "$work/out" ||
                fail "$variables: --help is not in English: $(cat "$work/out")" ;;
        # The program's German is checked in test_translated; here, that its English is not shown.
        de) grep -qF "$german_qt" "$work/out" && ! grep -qF "$english_program" "$work/out" ||
                fail "$variables: --help is not in German: $(cat "$work/out")" ;;
    esac
done <<'EOF_CASES'
LANGUAGE=en_GB:de LANG=de_DE.UTF-8|en
LANGUAGE=en:de|en
LANGUAGE=en_US:de|en
LANGUAGE=de:en|de
LANGUAGE=fr:de|de
LANGUAGE=fr|en
LANG=C|en
LANG=POSIX|en
LANG=de_AT.UTF-8|de
LC_ALL=de_DE.UTF-8 LANG=en_GB.UTF-8|de
EOF_CASES

[[ $failed -eq 0 ]] && echo "--help answers in the first of the user's languages that the program speaks"
exit $failed
