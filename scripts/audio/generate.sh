#!/usr/bin/env bash
# Remakes the music loop and the click sound under assets/audio/.
set -euo pipefail
cd "$(dirname "$0")"
exec /usr/bin/python3 ./synth.py "$@"
