#!/usr/bin/env bash
# Measures what a cold build costs: configures a fresh build folder, builds everything that scripts/test.sh
# builds with the compiler cache off, and prints the CPU-minutes (user + system, all compiler and linker
# processes), the wall time and the twenty slowest build steps. With --test it also runs the tests the way
# scripts/test.sh does and prints their cost.
#
#   scripts/build_cost.sh [--preset ci|dev] [--jobs N] [--test] [--keep]
#
# The build folder is build/cost-<preset>; it is removed first so the build is cold, and removed again at the
# end unless --keep is given.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=ci
jobs="$(nproc)"
run_tests=0
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --preset) preset="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --test) run_tests=1; shift ;;
    --keep) keep=1; shift ;;
    *) echo "build_cost: unknown option $1" >&2; exit 2 ;;
  esac
done

dir="build/cost-$preset"
rm -rf "$dir"
export CCACHE_DISABLE=1

# Runs a command and prints "user system wall" seconds of it and all its children.
measure() {
  python3 - "$@" <<'EOF'
import resource, subprocess, sys, time
start = time.monotonic()
code = subprocess.call(sys.argv[1:])
wall = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{usage.ru_utime:.1f} {usage.ru_stime:.1f} {wall:.1f}", file=sys.stderr)
sys.exit(code)
EOF
}

report() { # label user system wall
  awk -v label="$1" -v u="$2" -v s="$3" -v w="$4" 'BEGIN {
    printf "%-6s %6.1f CPU-minutes (user %.1f + system %.1f), wall %.1f minutes\n", label, (u + s) / 60, u / 60, s / 60, w / 60 }'
}

echo "build_cost: cold build of preset '$preset' with $jobs jobs in $dir (compiler cache off)"
cmake --preset "$preset" -B "$dir" >/dev/null
build_figures=$( { measure cmake --build "$dir" -j "$jobs" >"$dir/build.log"; } 2>&1 | tail -1 ) || {
  tail -40 "$dir/build.log"; echo "build_cost: the build failed" >&2; exit 1; }
read -r bu bs bw <<<"$build_figures"

steps=$(grep -c . "$dir/.ninja_log" || true)
echo "build_cost: $((steps - 1)) build steps"
report build "$bu" "$bs" "$bw"

if [ "$run_tests" = 1 ]; then
  test_figures=$( { measure env HM_TEST_BUILD_DIR="$dir" bash -c '
    export QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
    home="$(mktemp -d)"; mkdir -m 700 "$home/runtime"
    export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
    dbus-run-session -- bash -c "echo -n hollowmere-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
      ctest --test-dir \"$HM_TEST_BUILD_DIR\" --output-on-failure -j 2" >"$HM_TEST_BUILD_DIR/test.log" 2>&1
    code=$?; rm -rf "$home"; exit $code'; } 2>&1 | tail -1 ) || {
    tail -40 "$dir/test.log"; echo "build_cost: tests failed" >&2; }
  read -r tu ts tw <<<"$test_figures"
  report tests "$tu" "$ts" "$tw"
  awk -v a="$bu" -v b="$bs" -v c="$tu" -v d="$ts" 'BEGIN { printf "total  %6.1f CPU-minutes\n", (a + b + c + d) / 60 }'
fi

echo "build_cost: slowest steps (seconds of wall time each, at $jobs jobs)"
awk 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | head -20

if [ "$keep" = 0 ]; then rm -rf "$dir"; fi
