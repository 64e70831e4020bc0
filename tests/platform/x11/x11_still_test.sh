#!/bin/sh
# A dialog holds still: under twm (the keyboard focus follows the pointer)
# and under a click-to-focus window manager, at 1024x768, while a message box
# or a modal dialog stands over the windows it blocks and the pointer rests on
# one of them, the program is idle (a few ticks of processor time in three
# seconds: no restacking and no focus handed back and forth). The boxes and
# dialogs: the first start's units box over the main window, the source water
# form over the main window, the form's "no carbonate" box over the form and
# the main window, and the units dialog over the main window. A click on the
# blocked form brings the box forward, once: the box then has the keyboard, it
# stands above the form and the program is idle again.
# Every process started here is ended here. Exit 77 (skipped) without the X
# tools or without twm.
#
# usage: x11_still_test.sh TARVEX HELPER
set -u
LC_ALL=C
export LC_ALL
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
TARVEX=$(absolute "$1")
HELPER=$(absolute "$2")
. "$(dirname "$0")/x11_common.sh"
need_tools Xvfb xdotool xwininfo twm
make_work tarvex-x11still

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# The program's processor ticks (100 a second) so far.
ticks() {
  p=$(pgrep -P "$TARVEX_PID" | head -1)
  [ -n "$p" ] || p=$TARVEX_PID
  awk '{ print $14 + $15 }' "/proc/$p/stat" 2>/dev/null || echo 0
}
# still WHAT: with the pointer where it is, the program takes at most a few
# ticks in three seconds (a second first for what the move itself asks).
still() {
  sleep 1
  t0=$(ticks)
  sleep 3
  t1=$(ticks)
  echo "$CASE: $1: $((t1 - t0)) ticks"
  check "$CASE: $1: the program is idle ($((t1 - t0)) ticks in 3 s)" [ $((t1 - t0)) -le 15 ]
}
# point_in WINDOW DX DY: the pointer DX, DY inside the window's corner (a
# negative DX or DY from the right or bottom edge).
point_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  px=$((X + $2))
  py=$((Y + $3))
  [ "$2" -lt 0 ] && px=$((X + WIDTH + $2))
  [ "$3" -lt 0 ] && py=$((Y + HEIGHT + $3))
  xdotool mousemove "$px" "$py"
}
# outside WINDOW OTHER: the pointer comes from OTHER to rest on WINDOW, at a
# corner that OTHER does not cover (the pointer entering the window is what a
# manager whose focus follows the pointer answers).
outside() {
  point_in "$2" 20 20
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$2")"
  ox=$X oy=$Y ow=$WIDTH oh=$HEIGHT
  for corner in "40 -40" "-40 -40" "40 60" "-40 60"; do
    set -- $corner
    point_in "$1" "$1" "$2" >/dev/null 2>&1
    eval "$(xdotool getmouselocation --shell)"
    if [ "$X" -lt "$ox" ] || [ "$X" -ge $((ox + ow)) ] || [ "$Y" -lt "$oy" ] ||
      [ "$Y" -ge $((oy + oh)) ]; then
      return 0
    fi
  done
  return 1
}
# top_frame WINDOW: the window's ancestor that is a child of the root window.
top_frame() {
  w=$1
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while :; do
    parent=$(xwininfo -children -id "$w" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -z "$parent" ] || [ "$parent" = "$root" ] && break
    w=$parent
  done
  printf '0x%x\n' "$w"
}
# above A B: A's frame stands above B's (xwininfo lists the root's children
# topmost first).
above() {
  a=$(top_frame "$1")
  b=$(top_frame "$2")
  xwininfo -root -children | awk -v a="$a" -v b="$b" '
    $1 == a && !seenb { ok = 1 } $1 == b { seenb = 1 } END { exit ok ? 0 : 1 }'
}

printf 'NoGrabServer\nDecorateTransients\nRandomPlacement\n' >"$WORK/twmrc"
for f in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
  printf '%s "fixed"\n' $f >>"$WORK/twmrc"
done

for CASE in ${X11_STILL_CASES:-twm click-to-focus}; do
  start_xvfb 1024x768
  if [ $CASE = twm ]; then
    twm -f "$WORK/twmrc" >"$WORK/twm.log" 2>&1 &
    WM_PID=$!
    wait_for 10 sh -c "xwininfo -root -children | grep -q 'TWM Icon Manager'"
  else
    rm -f "$WORK/wm.ready"
    timeout $RUN_LIMIT "$HELPER" clickfocus "$WORK/wm.ready" >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    wait_for 10 test -s "$WORK/wm.ready"
  fi
  PIDS="$PIDS $WM_PID"
  RUN="$WORK/run-$CASE"
  mkdir "$RUN"
  (cd "$RUN" && exec timeout $RUN_LIMIT "$TARVEX" >"$WORK/tarvex-$CASE.out" 2>&1) &
  TARVEX_PID=$!
  PIDS="$PIDS $TARVEX_PID"
  if ! wait_for 30 shown '^WARNING$' || ! wait_for 10 shown '^Tarvex$'; then
    echo "FAILED: $CASE: the first start's box is not shown"
    FAILED=$((FAILED + 1))
    continue
  fi
  settle
  MAIN=$(window '^Tarvex$')
  BOX=$(window '^WARNING$')

  # The units box over the main window.
  outside "$MAIN" "$BOX"
  still "the units box, the pointer on the main window"
  point_in "$BOX" 20 20
  still "the units box, the pointer on the box"
  xdotool key Return
  wait_for 10 gone '^WARNING$'
  settle

  # The source water form over the main window, opened with the pointer on it.
  point_in "$MAIN" -40 -40
  xdotool key alt+i
  wait_for 5 shown '^INPUT$'
  xdotool key s
  if ! wait_for 10 shown 'SURFACE WATER CHEMISTRY INPUT FORM'; then
    check "$CASE: INPUT, Source Water Analysis opens the form" false
    continue
  fi
  settle
  FORM=$(window 'SURFACE WATER CHEMISTRY INPUT FORM')
  if outside "$MAIN" "$FORM"; then still "the form, the pointer on the main window"; fi

  # Calcium alone, OK: the box that tells of no carbonate over the form.
  eval "$(xdotool getwindowgeometry --shell "$FORM")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 40))
  [ $CASE = click-to-focus ] && xdotool click 1
  settle
  for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do xdotool key Tab; done
  xdotool type 2000
  xdotool key Tab Return
  if ! wait_for 10 shown '^WARNING$'; then
    check "$CASE: the form's OK tells of no carbonate" false
    continue
  fi
  settle
  BOX=$(window '^WARNING$')
  point_in "$FORM" 40 -40
  still "the box over the form, the pointer on the form"
  outside "$FORM" "$BOX"
  still "the box over the form, the pointer back on the form"
  if outside "$MAIN" "$FORM"; then still "the box over the form, the pointer on the main window"; fi
  point_in "$BOX" 20 20
  still "the box over the form, the pointer on the box"

  # A click on the form brings the box forward, once.
  outside "$FORM" "$BOX"
  xdotool click 1
  settle
  check "$CASE: a click on the blocked form gives the box the keyboard" wait_for 5 focus_named '^WARNING$'
  check "$CASE: a click on the blocked form brings the box above it" above "$BOX" "$FORM"
  still "the box brought forward, the pointer on the form"
  point_in "$BOX" 20 20
  settle
  xdotool key Return
  wait_for 10 gone '^WARNING$'
  settle
  xdotool key Escape
  wait_for 10 gone 'SURFACE WATER CHEMISTRY INPUT FORM'
  settle

  # The units dialog over the main window, opened with the pointer on it.
  point_in "$MAIN" -40 -40
  xdotool key alt+p
  wait_for 5 shown '^PREFERENCES$'
  xdotool key u
  if wait_for 10 shown 'ANALYTICAL UNITS SELECTION'; then
    settle
    still "the units dialog, the pointer where it was on the main window"
    if outside "$MAIN" "$(window 'ANALYTICAL UNITS SELECTION')"; then
      still "the units dialog, the pointer back on the main window"
    fi
  else
    check "$CASE: PREFERENCES, Input Units opens the dialog" false
  fi

  for p in $TARVEX_PID $WM_PID $XVFB_PID; do kill "$p" 2>/dev/null; done
  wait_exit $XVFB_PID 10
done

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
