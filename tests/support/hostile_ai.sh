#!/usr/bin/env bash
# An external AI written to misbehave, for the tests that run the window and the tool against
# it: hostile_ai.sh MODE. Every mode first writes its pid to the file $HOSTILE_AI_PIDS names.
#   controls  each answer comes with log and standard error lines full of terminal controls
#             (clear screen, a clipboard write, a window title, C1, a NUL) and a forged result
#   flood     floods its standard error with such lines and never answers
#   early     writes a move right after its greeting, before it is asked
#   deaf      closes its input and runs on
#   silent    says hello and never answers
mode=${1:?mode}
echo $$ >>"${HOSTILE_AI_PIDS:-/dev/null}"
esc=$'\e'
controls="${esc}[2J${esc}]52;c;aGFja2Vk${esc}\\${esc}]0;forged title$(printf '\a')$(printf '\xc2\x9b')31m"

read -r _
[ "$mode" = deaf ] && exec 0<&-
# One write, so that the early move is there before the greeting is read.
if [ "$mode" = early ]; then env printf 'hello 1 hostile\nmove 3 0\n'; else echo 'hello 1 hostile'; fi
case $mode in deaf | silent) exec sleep 600 ;; esac

while read -r line; do
  [ "$line" = '# go' ] || continue
  case $mode in
    controls)
      printf 'log before%s after\n' "$controls"
      printf 'log cut\0here\n'
      echo 'log > Result:(3,0)'
      printf 'stderr%s\0 goes on\n' "$controls" >&2
      echo 'move 2 0'
      ;;
    flood) while :; do printf 'flood%s\n' "$controls"; done >&2 ;;
    early) echo 'move 4 0' ;;
  esac
done
