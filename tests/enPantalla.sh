#!/usr/bin/env bash
# Runs one test program on an X display of its own, 1366x768, with a window
# manager: the desktop activates a message box and gives the focus back to the
# window under it when the box closes, which the offscreen platform never does.
# A display per program, so that programs run side by side never take each
# other's focus.
# With KOLMO_PARTE=k/N it runs a share of the program's rows: those whose
# place i, counted over every test function in order, has i mod N == k; ctest
# runs the N shares of a long table side by side.
set -uo pipefail

# The application folders and their SQLite files in memory: a build running
# beside the tests keeps the disk busy, and each row's writes would wait on it.
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR==2 {print $4}')" -gt 1048576 ]; then
  export TMPDIR=/dev/shm
fi
carpeta=$(mktemp -d)
xvfb=""
gestor=""
terminar() {
  # Woken first: a program that ended while it kept the window manager
  # stopped (EscritorioDemorado) would leave it deaf to the kill.
  [ -n "$gestor" ] && kill -CONT "$gestor" 2>/dev/null && kill "$gestor" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$carpeta"
}
trap terminar EXIT

# The server picks a free display itself and writes its number once it
# listens, so two programs starting at once never pick the same one.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do
  [ -s "$carpeta/pantalla" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$carpeta/pantalla" ]; then
  echo "enPantalla: Xvfb no arrancó" >&2
  cat "$carpeta/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"

# The manager is up once it has named itself on the root window. Under a
# loaded machine the server or the manager may be slow to take a client:
# a manager that could not start is started again.
gestorListo() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
for _ in $(seq 600); do
  gestorListo && break
  if [ -z "$gestor" ] || ! kill -0 "$gestor" 2>/dev/null; then
    openbox --sm-disable >>"$carpeta/openbox.log" 2>&1 &
    gestor=$!
  fi
  sleep 0.05
done
if ! gestorListo; then
  echo "enPantalla: el gestor de ventanas no arrancó" >&2
  cat "$carpeta/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# The window manager's process, for a test that makes the desktop late
# (EscritorioDemorado).
export KOLMO_GESTOR=$gestor
filas=()
if [ -n "${KOLMO_PARTE:-}" ]; then
  parte=${KOLMO_PARTE%/*}
  partes=${KOLMO_PARTE#*/}
  i=0
  # "Clase funcion etiqueta" per row; the tag kept whole, spaces at its end too.
  while IFS= read -r linea; do
    resto=${linea#* }
    funcion=${resto%% *}
    etiqueta=${resto#"$funcion"}
    [ $((i % partes)) -eq "$parte" ] && filas+=("$funcion${etiqueta:+:${etiqueta# }}")
    i=$((i + 1))
  done < <("$@" -datatags 2>/dev/null)
  if [ ${#filas[@]} -eq 0 ]; then
    echo "enPantalla: la parte $KOLMO_PARTE no tiene filas" >&2
    exit 1
  fi
fi
"$@" "${filas[@]}"
