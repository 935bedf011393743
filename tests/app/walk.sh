# Shared steps of the console walks: source it, then `walk SCRIPT` runs the console against the
# stand-in platform (as `make run` starts them) in the walk's own home folder and keeps what it
# printed in $out; `shows` and `lacks` check what followed a command. The console returns from a
# command once the application has settled, so a walk needs no `wait`.
# usage in a walk: source walk.sh; walk_home BUILD_DIR; walk FILE.script; shows ...; walk_ok NAME
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

walk_home() {
    build=$1
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
}

walk() {
    local status=0
    out=$(QUORVI_HOME="$home" "$here/../../scripts/run" "$build" --script "$1" 2>"$home/stderr") ||
        status=$?
    [[ $status -eq 0 ]] || fail "the script $(basename "$1") failed (status $status)"
}

fail() {
    echo "walk: $1"
    echo "--- console"
    echo "$out"
    echo "--- stderr"
    cat "$home/stderr" "$home/quorvi.log" "$home/platform.log" 2>/dev/null | tail -40
    exit 1
}
# What the console printed after the command, up to the next one.
after() { awk -v cmd="> $1" '$0 == cmd { on = 1; next } /^> / { on = 0 } on' <<<"$out"; }
shows() { grep -qF -- "$2" <<<"$(after "$1")" || fail "after '$1' the screen lacks: $2"; }
lacks() { ! grep -qF -- "$2" <<<"$(after "$1")" || fail "after '$1' the screen still shows: $2"; }
# The last screen printed before the first command: the application once it has started.
at_start() { awk '/^> / { exit } /^screen: / { screen = "" } { screen = screen $0 "\n" } END { printf "%s", screen }' <<<"$out"; }
shows_at_start() { grep -qF -- "$1" <<<"$(at_start)" || fail "at start-up the screen lacks: $1"; }
lacks_at_start() { ! grep -qF -- "$1" <<<"$(at_start)" || fail "at start-up the screen still shows: $1"; }
# The app's log went to its file in the home folder, not to the terminal.
log_in_home() {
    [[ -s "$home/quorvi.log" ]] || fail "the app's log is not in $home/quorvi.log"
    ! grep -q ' \[L[0-9]' "$home/stderr" || fail "the app's log reached the terminal"
}
logged() { grep -q -- "$1" "$home/platform.log" || fail "the platform log lacks: $1"; }
walk_ok() { echo "walk $1: ok"; }
# A date as the app reckons it: in China time (UTC+8, no summer time), whatever zone the machine is in.
china_date() { TZ=UTC-8 date "$@"; }
# The day tab N days from today, as the booking screens print it: its date and weekday.
day_tab() {
    local weekdays=(星期日 星期一 星期二 星期三 星期四 星期五 星期六)
    echo "$(china_date -d "+$1 day" +%m-%d) ${weekdays[$(china_date -d "+$1 day" +%w)]}"
}

# The README's flows are walked as written: `readme_flow NAME` prints the console commands of the
# README's bullet "- NAME: …", one a line, in the README's order (the backticked spans that start
# with a command word; printed lines such as `button "…"` are not commands).
readme="$here/../../README.md"
readme_flow() {
    local words='tap|pin|type|clear|row|delete|scroll|pinch|back|tab|answer|wait|location|push|link|pay|share|photo|sms'
    words+='|sheet|camera|page|save|return|shake|screen'
    local line
    line=$(awk -v start="- $1:" 'index($0, start) == 1 { print; exit }' "$readme")
    [[ -n $line ]] || fail "the README has no flow \"$1\""
    grep -oE '`[^`]+`' <<<"$line" | sed 's/^`//; s/`$//' | grep -E "^($words)( |\$)"
}
# Walks the README's flow NAME from the walk's home, its commands in the README's order; SED, when
# given, stands a documented placeholder (a date as printed) for what the day prints. No command fails.
walk_readme() {
    readme_flow "$1" | sed "${2:-}" >"$home/readme.script"
    walk "$home/readme.script"
    ! grep -q '^! ' <<<"$out" || fail "a command failed: $(grep '^! ' <<<"$out")"
}
# The README's sample session: the lines of the code block after the line starting with $1.
readme_block() {
    awk -v start="$1" 'index($0, start) == 1 { on = 1; next }
        on && /^```/ { if (++fences == 2) exit; next } on && fences == 1' "$readme"
}
# Its commands, one a line.
readme_sample() { readme_block "$1" | sed -n 's/^> //p'; }
# The console printed the README's sample as it stands, from its first command to the end: a line
# "…" stands for any lines, every other line is as printed.
prints_readme_sample() {
    local sample first line segment="" anchored=1
    sample=$(readme_block "$1")
    first=${sample%%$'\n'*}
    [[ $out == *"$first"* ]] || fail "the console did not run the README's sample"
    printed=$'\n'"$first${out#*"$first"}"$'\n'
    while IFS= read -r line; do
        if [[ $line != "…" ]]; then
            segment+="${segment:+$'\n'}$line"
            continue
        fi
        readme_segment "$segment" "$anchored"
        segment="" anchored=0
    done <<<"$sample"
    readme_segment "$segment" "$anchored"
    [[ -z $segment || $printed == $'\n' ]] || fail "the console printed more than the README's sample: $printed"
}
# The lines of a sample as printed next (at once when anchored, else further on); what follows them
# is left in $printed.
readme_segment() {
    [[ -n $1 ]] || return 0
    if [[ $2 == 1 && $printed != $'\n'"$1"$'\n'* ]] || [[ $printed != *$'\n'"$1"$'\n'* ]]; then
        fail "the console printed otherwise than the README's sample at:"$'\n'"$1"
    fi
    printed=$'\n'"${printed#*$'\n'"$1"$'\n'}"
}
