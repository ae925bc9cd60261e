#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests on the
# offscreen platform; the end-to-end tests start their own X server).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$raiz/build"
ctest --output-on-failure --timeout 300
