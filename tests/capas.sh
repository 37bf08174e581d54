#!/usr/bin/env bash
# The folders depend one way: each includes only folders of a lower layer, as
# common/README.md lists them. Prints every include that goes up or sideways
# and every circle of folders, and fails when there is one.
# Usage: capas.sh [source folder]
set -euo pipefail
raiz=${1:-$(dirname "$0")/..}
cd "$raiz"

# The layers: the fenced block after the "Layers" line, lowest first; folders
# on one line include none of each other.
capas=$(awk '/^Layers/ { buscar = 1; next }
             buscar && /^```/ { if (dentro) exit; dentro = 1; next }
             dentro { print }' common/README.md)
if [ -z "$capas" ]; then
    echo "common/README.md: no layers found" >&2
    exit 2
fi

# Every include of a top-level folder's file by another top-level folder, as
# "from to file:line: text"; tests, benchmarks and the builds (build, build-*) are left out.
includes=$({ grep -rnE --include='*.cpp' --include='*.h' \
                  '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+/' \
                  --exclude-dir=tests --exclude-dir=bench --exclude-dir='build*' --exclude-dir=.git . || true; } |
           sed -nE 's|^\./([^/:]+)/([^:]+):([0-9]+):(.*#[[:space:]]*include[[:space:]]*["<]([^/]+)/.*)$|\1 \5 \1/\2:\3:\4|p' |
           awk '$1 != $2')

printf '%s\n' "$includes" | awk -v capas="$capas" '
BEGIN {
    n = split(capas, lineas, "\n")
    for (i = 1; i <= n; ++i) {
        m = split(lineas[i], nombres, " ")
        for (j = 1; j <= m; ++j) nivel[nombres[j]] = i
    }
    fallas = 0
}
NF == 0 { next }
{
    de = $1; a = $2
    texto = $0; sub(/^[^ ]+ [^ ]+ /, "", texto)
    if (!(de in nivel)) { desconocida[de] = 1; next }
    if (!(a in nivel)) next  # a system or Qt header
    arista[de, a] = 1; nodos[de] = 1; nodos[a] = 1
    if (nivel[a] >= nivel[de]) {
        print "include hacia arriba o al costado (" de " -> " a "): " texto
        ++fallas
    }
}
END {
    for (f in desconocida) { print "carpeta sin capa en common/README.md: " f; ++fallas }
    # Reachability by closure: a folder that reaches itself lies on a circle.
    for (k in nodos) for (i in nodos) if ((i, k) in arista) for (j in nodos) if ((k, j) in arista) arista[i, j] = 1
    for (i in nodos) if ((i, i) in arista && !(i in dicho)) {
        ciclo = ""
        for (j in nodos) if ((i, j) in arista && (j, i) in arista) { ciclo = ciclo " " j; dicho[j] = 1 }
        print "circulo de carpetas:" ciclo
        ++fallas
    }
    if (fallas) { print fallas " faltas en las capas"; exit 1 }
}'
