# Sourced by the test and main-job scripts: a private Wine prefix under the build
# folder, one persistent wineserver for the run and, without a DISPLAY, an Xvfb.
# Call wine_env_start; whatever it started is stopped when the script exits,
# however it exits (a failure, Ctrl-C, a kill). Start programs that use the
# prefix with wine_env_run, so that only the script holds the prefix's lock.

wine_env_start() {
  local build_dir=$1
  export WINEPREFIX=$build_dir/wineprefix
  export WINEARCH=win64
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG=-all
  export WINE=/usr/lib/wine/wine64
  # Debian's wine64 puts the server beside wine64, not on PATH.
  export WINESERVER=/usr/lib/wine/wineserver
  # Pinned so that the ANSI code page and the C runtime's conversions repeat.
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  # Wine would send even loopback requests through a proxy.
  unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY

  # Set before anything is started, so that a failure on the way stops it too.
  KERLO_XVFB_PID=
  KERLO_OWN_WINESERVER=
  KERLO_CHILD=
  trap wine_env_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP

  # One run at a time per prefix: a second run waits until the first has ended.
  # Only this shell holds the lock; a program left running after it was killed
  # does not.
  mkdir -p "$build_dir"
  exec {KERLO_WINE_LOCK}>"$build_dir/wineprefix.lock"
  if ! flock -n "$KERLO_WINE_LOCK"; then
    echo "wine: another run uses $WINEPREFIX; waiting until it ends"
    flock "$KERLO_WINE_LOCK"
  fi

  if [ -z "${DISPLAY:-}" ]; then
    local fifo num=
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" {KERLO_WINE_LOCK}>&- >/dev/null 2>&1 &
    KERLO_XVFB_PID=$!
    read -r -t 60 num <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$num" ]; then
      echo "wine: Xvfb did not start" >&2
      return 1
    fi
    export DISPLAY=:$num
  fi

  if [ ! -f "$WINEPREFIX/.kerlo-ready-v2" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    KERLO_OWN_WINESERVER=1  # the server these commands start
    wine_env_run "$WINE" wineboot -i >/dev/null 2>&1
    # Without a window manager, Wine waits for one whenever a managed window
    # closes; unmanaged, undecorated windows close at once and draw their title.
    wine_env_run "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine_env_run "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
    KERLO_OWN_WINESERVER=
    touch "$WINEPREFIX/.kerlo-ready-v2"
  fi

  # Wine draws the title bar's close box with its Marlett font (Debian's
  # fonts-wine). Debian's Wine looks for its own fonts in a folder it does not
  # reach (its data folder followed by "../fonts"), so the prefix's Fonts folder
  # links the one font; it is read when the server starts.
  local marlett=/usr/share/wine/fonts/marlett.ttf fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [ -f "$marlett" ] && [ -d "$fonts" ] && [ ! -e "$fonts/marlett.ttf" ]; then
    ln -s "$marlett" "$fonts/marlett.ttf"
  fi

  # 2: a server already runs for the prefix. No run of these scripts holds it (the
  # lock says so): it is left from a killed run or someone's own Wine session.
  # This run uses it and leaves it running.
  local rc=0
  wine_env_run "$WINESERVER" -p || rc=$?
  case $rc in
    0) KERLO_OWN_WINESERVER=1 ;;
    2) echo "wine: using the wineserver already running for $WINEPREFIX (it is left running)" ;;
    *) echo "wine: $WINESERVER -p failed with $rc" >&2; return 1 ;;
  esac
  # Start Wine's own services now, with their output going nowhere: a service
  # started by a test would inherit the test's output pipe and keep it open.
  wine_env_run "$WINE" wineboot </dev/null >/dev/null 2>&1
}

# Runs a command that uses the prefix: without the prefix's lock, and waited for
# in a way a signal interrupts (bash runs no trap while a command runs in the
# foreground), so that a kill of the script ends the command too. Its standard
# input is empty.
wine_env_run() {
  "$@" {KERLO_WINE_LOCK}>&- </dev/null &
  KERLO_CHILD=$!
  local rc=0
  wait "$KERLO_CHILD" || rc=$?
  KERLO_CHILD=
  return "$rc"
}

wine_env_stop() {
  if [ -n "${KERLO_CHILD:-}" ]; then
    kill "$KERLO_CHILD" 2>/dev/null || true
    wait "$KERLO_CHILD" 2>/dev/null || true
    KERLO_CHILD=
  fi
  if [ -n "${KERLO_OWN_WINESERVER:-}" ]; then
    "$WINESERVER" -k >/dev/null 2>&1 || true
    timeout 60 "$WINESERVER" -w >/dev/null 2>&1 || true
    KERLO_OWN_WINESERVER=
  fi
  if [ -n "${KERLO_XVFB_PID:-}" ]; then
    kill "$KERLO_XVFB_PID" 2>/dev/null || true
    wait "$KERLO_XVFB_PID" 2>/dev/null || true
    KERLO_XVFB_PID=
  fi
}
