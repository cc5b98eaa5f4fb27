# Sourced by the test and main-job scripts: a private Wine prefix under the build
# folder, one persistent wineserver for the run and, without a DISPLAY, an Xvfb.
# Call wine_env_start; wine_env_stop runs at exit.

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

  if [ -z "${DISPLAY:-}" ]; then
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    KERLO_XVFB_PID=$!
    local num
    read -r num <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$num
  fi

  if [ ! -f "$WINEPREFIX/.kerlo-ready-v2" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i >/dev/null 2>&1
    # Without a window manager, Wine waits for one whenever a managed window
    # closes; unmanaged, undecorated windows close at once and draw their title.
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.kerlo-ready-v2"
  fi
  "$WINESERVER" -p
  trap wine_env_stop EXIT
  # Start Wine's own services now, with their output going nowhere: a service
  # started by a test would inherit the test's output pipe and keep it open.
  "$WINE" wineboot </dev/null >/dev/null 2>&1
}

wine_env_stop() {
  [ -n "${WINEPREFIX:-}" ] && "$WINESERVER" -k >/dev/null 2>&1 || true
  if [ -n "${KERLO_XVFB_PID:-}" ]; then
    kill "$KERLO_XVFB_PID" 2>/dev/null || true
    wait "$KERLO_XVFB_PID" 2>/dev/null || true
    KERLO_XVFB_PID=
  fi
}
