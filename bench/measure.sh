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

# run LABEL COMMAND...: measures COMMAND and prints one line "LABEL  wall
# seconds  CPU seconds (user + system)  MB  status", the label in a column of
# label_width characters (default 62). A script that reports more defines a
# run of its own after sourcing this file.
run() {
    local label=$1
    shift
    measure "$@"
    printf '%-*s %8.3f s wall %8.3f s CPU %7s MB  exit %s\n' "${label_width:-62}" "$label" "$wall" "$cpu" "$rss" \
        "$status"
}
