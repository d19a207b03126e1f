#!/bin/sh
# Runs the tests of a build folder with ctest (the options after the
# folder go to ctest), printing a failing test's output in full.  On a
# terminal, ctest's one progress line; otherwise one short line a test:
#   12/510  Passed      0.01 s  SomeSuite.SomeTest
# in place of ctest's start line and result line padded with dots to the
# longest name.
set -u
dir=$1
shift
cd "$dir" || exit 1
if [ -t 1 ]; then
  exec ctest --output-on-failure --progress "$@"
fi

# A result line: "12/510 Test #12: NAME .....   Passed    0.01 sec", the
# status maybe more than one word ("***Failed  Required regular ...").
short_lines='
/^ *Start +[0-9]+: / { next }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / && $NF == "sec" {
  name = $4
  sub(/^\.+/, "", $5)
  status = $5
  for (i = 6; i < NF - 1; i++) status = status " " $i
  printf "%7s  %-10s %7s s  %s\n", $1, status, $(NF - 1), name
  fflush()
  next
}
{ print; fflush() }
'
status_file=$(mktemp)
trap 'rm -f "$status_file"' EXIT
{
  status=0
  ctest --output-on-failure "$@" || status=$?
  echo "$status" > "$status_file"
} | awk "$short_lines"
exit "$(cat "$status_file")"
