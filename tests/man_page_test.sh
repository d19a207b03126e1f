#!/bin/bash
# The manual page: it formats without a warning, lists every key of the
# command map, the graphics layer's two variables and the exit statuses.
set -uf   # no file name expansion: keys such as * are words
page=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

# The keys are the .B lines that follow each .TP of the KEYS section.
keys=$(awk '/^\.SH/ { inKeys = ($2 == "KEYS") } inKeys && previous == ".TP" && /^\.B / { sub(/^\.B /, ""); print } { previous = $0 }' "$page")
expected='W w D d p P c C Up Down G V v Z g o i Right Left r R m M E q Q T = H B s S k K h u z
  0~to~9,~a,~b F N f > < & + \- _ ! x X y Y * ) ( O n J j , ; : F1~to~F5 L I A space PgDn PgUp Esc'
for key in $expected; do
    key=${key//\~/ }   # ~ stands for a blank inside a key's name
    printf '%s\n' "$keys" | grep -qxF -- "$key" || fail "the page does not list the key '$key'"
done
[ "$(printf '%s\n' "$keys" | wc -l)" = "$(echo $expected | wc -w)" ] || fail "the page lists keys beyond the command map: $keys"

text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for word in GRX20DRV memory GRX20SCALE "EXIT STATUS" '"Exit ? (y/n)"'; do
    case "$text" in *"$word"*) ;; *) fail "the page does not mention $word" ;; esac
done
# Each exit status is a tagged paragraph of its own.
status_section=$(awk '/^\.SH/ { inStatus = ($0 ~ /EXIT STATUS/) } inStatus && previous == ".TP" { print } { previous = $0 }' "$page")
[ "$(printf '%s\n' "$status_section" | tr '\n' ' ')" = ".B 0 .B 1 " ] || fail "exit statuses listed: $status_section"
echo "man page test passed"
