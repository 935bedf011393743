#!/usr/bin/env bash
# The prompt: at a terminal the console prints "> " where it waits for a command, a typed line
# ends it and the next screen ends with it again, and what is half typed shows again after a note
# of a change the console prints meanwhile; piped input gets no prompt, only its lines echoed.
# usage: prompt.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# A terminal of its own: each line is typed only once the prompt shows, as a person waits for it.
out=$(QUORVI_HOME="$home" python3 - "$here/../../scripts/run" "$build" 2>"$home/stderr" <<'PY'
import os, pty, select, sys, time

pid, terminal = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
seen = b""

def read_until(ending, limit=120):
    # Only what comes after this call counts: the prompt before the last line typed is past.
    global seen
    mark = len(seen)
    deadline = time.monotonic() + limit
    while not (len(seen) > mark and seen.endswith(ending)):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([terminal], [], [], left)[0]:
            sys.stdout.write(seen.decode(errors="replace") + "\n(no prompt)\n")
            sys.exit(1)
        try:
            chunk = os.read(terminal, 65536)
        except OSError:
            chunk = b""
        if not chunk:
            sys.stdout.write(seen.decode(errors="replace") + "\n(ended)\n")
            sys.exit(1)
        seen += chunk

read_until(b"\n> ")
# Half a line typed, then the Home slider turns by itself: the note of it comes on a line of its
# own and the half-typed text follows the prompt again; the rest of the line runs it whole. (A
# turn before the keys came is no test: the line is taken back and the screen printed anew.)
for attempt in range(5):
    start = len(seen)
    os.write(terminal, b"tab")
    read_until(b"tab")
    if b"(changed" not in seen[start:]:
        break
    os.write(terminal, b"\x15screen\n")
    read_until(b"\n> ")
else:
    sys.stdout.write(seen.decode(errors="replace") + "\n(the slider turned before every try)\n")
    sys.exit(1)
read_until(b"screen prints it)\r\n> tab", limit=60)
os.write(terminal, b" 2\n")
read_until(b"\n> ")
os.write(terminal, b"quit\n")
while True:
    try:
        chunk = os.read(terminal, 65536)
    except OSError:
        break
    if not chunk:
        break
    seen += chunk
_, status = os.waitpid(pid, 0)
sys.stdout.write(seen.decode(errors="replace").replace("\r\n", "\n"))
sys.exit(os.waitstatus_to_exitcode(status))
PY
) || fail "the console at a terminal did not prompt or quit cleanly"
# The typed line follows the prompt; the next screen ends in one.
grep -qF "> tab 2" <<<"$out" || fail "no prompt before the typed line"
grep -qF "screen prints it)" <<<"$out" || fail "no note of the slider's turn"
grep -qF "> quit" <<<"$out" || fail "no prompt after the screen the typed line opened"
grep -qF "LoginViewController" <<<"$out" || fail "the typed line did not run"

# Piped input: its lines echoed, never a prompt.
out=$(printf 'tab 2\nquit\n' | QUORVI_HOME="$home" "$here/../../scripts/run" "$build" 2>"$home/stderr") ||
    fail "piped input did not quit cleanly"
grep -qxF "> tab 2" <<<"$out" || fail "a piped line was not echoed"
! grep -q '^> \(> \|$\)' <<<"$out" || fail "piped input got a prompt"
walk_ok "prompt"
