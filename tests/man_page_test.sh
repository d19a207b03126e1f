#!/bin/bash
# The manual page: it formats without a warning and names the graphics
# layer's variables, the language's and the exit statuses.
set -uf
page=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

# Its list of keys is checked against the command chain by the app tests.
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for word in GRX20DRV memory GRX20SCALE GRX20PACE KALVOREN_LANG LANGUAGE LC_MESSAGES "EXIT STATUS" '"Exit ? (y/n)"'; do
    case "$text" in *"$word"*) ;; *) fail "the page does not mention $word" ;; esac
done
# Each exit status is a tagged paragraph of its own.
status_section=$(awk '/^\.SH/ { inStatus = ($0 ~ /EXIT STATUS/) } inStatus && previous == ".TP" { print } { previous = $0 }' "$page")
[ "$(printf '%s\n' "$status_section" | tr '\n' ' ')" = ".B 0 .B 1 .B 2 " ] || fail "exit statuses listed: $status_section"
echo "man page test passed"
