#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer (leak checking on)
# and UndefinedBehaviorSanitizer into build-asan/, without the benchmarks, and
# runs every test there. Called by test.sh after the normal build's tests;
# needs what test.sh installs.
#
# Any report fails the run. Each instrumented process writes its reports to a
# file of its own in build-asan/informes/, so a report from a program a test
# starts (the real program on the private X server) counts as well, whatever
# its test makes of that program's exit. Leaks inside the system's libraries
# are suppressed by tests/lsan.supp.
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arbol="$raiz/build-asan"
informes="$arbol/informes"

# Built with clang: its sanitizers write every report, UndefinedBehaviorSanitizer's
# included, to the files log_path names; GCC's write the latter to the
# program's error output alone, which the program's test may never show.
cmake -S "$raiz" -B "$arbol" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DBUILD_TESTING=ON -DZENDRIX_BENCH=OFF -DZENDRIX_SANITIZERS=ON
cmake --build "$arbol" -j"$(nproc)"

rm -rf "$informes"
mkdir -p "$informes"
export ASAN_OPTIONS="log_path=$informes/asan:detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$informes/ubsan:halt_on_error=1:print_stacktrace=1"
# A process whose only leaks are suppressed writes nothing, so no file.
export LSAN_OPTIONS="suppressions=$raiz/tests/lsan.supp:print_suppressions=0"

resultado=0
ctest --test-dir "$arbol" --output-on-failure --timeout 300 || resultado=1
for informe in "$informes"/*; do
  [ -e "$informe" ] || continue
  echo "=== sanitizer report $(basename "$informe")"
  cat "$informe"
  resultado=1
done
if [ "$resultado" -ne 0 ]; then
  echo "The sanitizer run failed (reports above, if any)." >&2
fi
exit "$resultado"
