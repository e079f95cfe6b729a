#!/usr/bin/env bash
# Start-up failures: without a display or without a Japanese font the program ends at once
# with -1 and says why on standard error.
source "$(dirname "$0")/lib.sh"

run_expecting_failure() {
  local status=0
  (cd "$E2E_WORKDIR" && exec timeout 20 "$@" "$TOKOKUPURO_BIN") >"$E2E_STDOUT" 2>"$E2E_STDERR" || status=$?
  [ "$status" -eq 255 ] || e2e_fail "exit code $status, expected 255 (-1)"
}

run_expecting_failure env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
grep -q "no display" "$E2E_STDERR" || e2e_fail "no reason given for the missing display"
e2e_log "no display: $(tail -n1 "$E2E_STDERR")"

# A display that is named but cannot be reached is another fault, and is said to be.
run_expecting_failure env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999
grep -q "could not be reached" "$E2E_STDERR" || e2e_fail "an unreachable display is not told apart"
grep -q "DISPLAY nor" "$E2E_STDERR" && e2e_fail "an unreachable display is reported as an unset one"
e2e_log "unreachable display: $(tail -n1 "$E2E_STDERR")"

# A fontconfig set-up that knows no fonts at all.
cat >"$E2E_TMP/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>CACHE</cachedir></fontconfig>
XML
sed -i "s|CACHE|$E2E_TMP/fc-cache|" "$E2E_TMP/fonts.conf"
run_expecting_failure env FONTCONFIG_FILE="$E2E_TMP/fonts.conf"
grep -q "fonts-ipafont-gothic" "$E2E_STDERR" || e2e_fail "the missing font does not name its package"
e2e_log "no font: $(head -n1 "$E2E_STDERR")"
