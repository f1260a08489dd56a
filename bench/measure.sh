# Sourced by the timing scripts in bench/; needs $work, a scratch directory.
#
# measure COMMAND...: runs COMMAND under /usr/bin/time -v, its output in
# $work/stdout and $work/stderr, and sets status, wall (seconds), cpu (user +
# system seconds; on a busy machine the steadier figure) and rss (peak
# resident memory, MB). With MEASURE_LIMIT set, COMMAND is stopped after that
# many seconds of wall time, and status is then 124.
measure() {
    local limit=()
    [ -n "${MEASURE_LIMIT:-}" ] && limit=(timeout "$MEASURE_LIMIT")
    /usr/bin/time -v -o "$work/time" "${limit[@]}" "$@" > "$work/stdout" 2> "$work/stderr"
    status=$?
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s}' "$work/time")
    cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {printf "%.3f", s}' "$work/time")
    rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$work/time")
}
