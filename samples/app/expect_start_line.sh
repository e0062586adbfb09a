#!/bin/sh
# Starts a program in a private virtual display with TAVRIN_START_SCENE set, and passes when the first 20 seconds
# of its stderr hold a line containing the expected text. Usage: expect_start_line.sh PROGRAM START_SCENE EXPECTED
program=$1; scene=$2; expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
TAVRIN_START_SCENE=$scene TAVRIN_DATA_DIR=$work LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 \
  xvfb-run -a timeout 20 "$program" 2>"$work/stderr" >/dev/null
if grep -qF -- "$expected" "$work/stderr"; then exit 0; fi
echo "expected on stderr: $expected"; echo "stderr was:"; cat "$work/stderr"; exit 1
