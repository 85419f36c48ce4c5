#!/usr/bin/env bash
# Remakes every picture under assets/ from the sources in scripts/art/.
# Usage: scripts/art/generate.sh [portraits|tiles|ui ...]
set -euo pipefail
cd "$(dirname "$0")"
exec /usr/bin/python3 ./generate.py "$@"
