# The Windows packaging tests' own ways with Wine, its windows and the packages; sourced by them.
# Before sourcing: build, the Windows build tree, and for the installer's tests packages, the
# folder of its installer and zip, and version. It gives source, work (a temporary folder, removed
# at the end), a Wine prefix of the test's own in work, and installer and zip.

source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
work=$(mktemp -d)
export KRONVEL_WINEPREFIX=$work/wine
wine() { "$source/tools/wine-run" "$@"; }
trap 'wine --end; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# How long a wait for a window, a text or a bar lasts, in seconds: on a busy machine Wine starts
# a program slowly, and a bar the installer starts again may come after its own 40 s.
Patience=120
if [ -n "${packages:-}" ]; then
    installer=$packages/kronvel-$version-win64.exe
    zip=$packages/kronvel-$version-win64.zip
    [ -f "$installer" ] && [ -f "$zip" ] || fail "no packages in $packages"
fi

# Waits until every program of the prefix has ended: the uninstaller runs on from a copy of
# itself after the one started returns, and a bar the installer started again runs on.
settle() {
    WINEPREFIX=$KRONVEL_WINEPREFIX TMPDIR=$KRONVEL_WINEPREFIX/tmp timeout 60 \
        /usr/lib/wine/wineserver -w || fail "the prefix's programs did not end"
}
# The files of the program folder, one a line and sorted.
program_files() {
    {
        echo kronvel.exe
        echo kronvel-launch.exe
        echo kronvel-wave-player.exe
        echo LICENSE.txt
        echo THIRD-PARTY-NOTICES.txt
        (cd "$build/resources/chimes" && ls -- *.wav)
    } | sort
}
# Wine's path of a Unix one, and back.
windows_path() { wine winepath -w "$1" | tr -d '\r'; }
unix_path() { realpath -m "$(wine winepath -u "$1" | tr -d '\r')"; }
# The texts of the shown windows whose title begins with the one given.
texts_of() { wine "$build/tests/packaging/win32/window_texts.exe" "$1" | tr -d '\r'; }
# wait_for_text TITLE TEXT: polls until a shown window whose title begins with TITLE shows TEXT,
# a line of its own or a part of one; fails after the patience.
wait_for_text() {
    for _ in $(seq 1 $((Patience * 5))); do
        texts_of "$1" 2>/dev/null | grep -qF -- "$2" && return 0
        sleep 0.2
    done
    fail "no window '$1' shows '$2': $(texts_of "$1" 2>/dev/null | tr '\n' '|')"
}
# What Explorer reads of a program file's version resource and icons.
resources_of() { wine "$build/tests/packaging/win32/file_resources.exe" "$(windows_path "$1")" | tr -d '\r'; }
# reg_values KEY: the values of a registry key, "name type data" a line, sorted.
reg_values() {
    wine reg query "$1" 2>/dev/null | tr -d '\r' | sed -n 's/^    //p' | sed 's/    / /g' | sort
}

# The window so named that comes up first, other than the ones given; fails after the patience.
wait_for_window() { # wait_for_window NAME_PATTERN [OTHER_WINDOW...]
    local pattern=$1 found=
    shift
    local others
    others=$(printf '%s\n' none "$@")
    # Polled: a search fails as a whole when any window goes while it looks, as Wine's do.
    for _ in $(seq 1 $((Patience * 10))); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null |
            grep -vxF "$others" | head -n1) || true
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window named $pattern came up; shown: $(window_names)"
    echo "$found"
}
window_names() {
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
}
# close_bars: closes every bar shown with its X button, the one on top first, and waits for
# every program of the prefix to end.
close_bars() {
    local shown_bars
    while shown_bars=$(bars) && [ -n "$shown_bars" ]; do
        close_bar "$(head -n1 <<<"$shown_bars")" 2>/dev/null || true
        for _ in $(seq 1 $((Patience * 10))); do
            [ "$(bars | wc -l)" -lt "$(wc -l <<<"$shown_bars")" ] && break
            sleep 0.1
        done
    done
    settle
}
# The bars shown, one window a line.
bars() { xdotool search --onlyvisible --name '^Kronvel v1\.15$' 2>/dev/null || true; }
# The processes of this prefix's bars: Wine runs each Windows program as a process of its own.
bar_processes() {
    local process
    for process in /proc/[0-9]*; do
        tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qxF "WINEPREFIX=$KRONVEL_WINEPREFIX" &&
            tr '\0' '\n' 2>/dev/null <"$process/cmdline" | grep -q '[\\/]kronvel\.exe$' &&
            echo "${process#/proc/}"
    done
    return 0
}
# wait_for_bars N: polls until N bars are shown and N bar processes run.
wait_for_bars() {
    for _ in $(seq 1 $((Patience * 10))); do
        [ "$(bars | wc -l)" -eq "$1" ] && [ "$(bar_processes | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$(bars | wc -l) bars shown and $(bar_processes | wc -l) running, not $1"
}
# wait_for_new_bar BAR_PROCESSES: polls until a bar process runs that is none of those given (a
# window is no sign: a new process's first window may take the number of one that went).
wait_for_new_bar() {
    for _ in $(seq 1 $((Patience * 10))); do
        bar_processes | grep -qvxF "${1:-none}" && return 0
        sleep 0.1
    done
    fail "no bar was started again"
}
# Asked of the window itself: a search can miss one that is there.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
close_bar() { # close_bar BAR: presses its X button
    xdotool mousemove --window "$1" 350 10 sleep 0.2 mousemove --window "$1" 357 10 click 1
}
# key_to WINDOW KEY: the key, to the window made the active one by a click into its corner first:
# the keyboard focus alone does not take the keys from a window that came up since.
key_to() {
    xdotool mousemove --window "$1" 4 4 click 1 windowfocus --sync "$1" key "$2" 2>/dev/null
}
# What the top of a window shows: the heading, which each page of the installer has its own of.
heading() { xwd -silent -id "$1" 2>/dev/null | convert xwd:- -crop 1000x60+0+0 rgb:- | md5sum; }
# press WINDOW KEY: presses the key of a page's button until the page has turned (a new heading
# that stays, not one caught while it is drawn) or the window has gone. A key pressed twice does
# nothing on the page after it, so pressing again is safe.
press() {
    local before now
    before=$(heading "$1")
    for _ in $(seq 1 10); do
        key_to "$1" "$2" || return 0
        for _ in $(seq 1 30); do
            shown "$1" || return 0
            now=$(heading "$1")
            if [ "$now" != "$before" ]; then
                sleep 0.3
                [ "$(heading "$1")" = "$now" ] && return 0
            fi
            sleep 0.1
        done
    done
    fail "$2 did not turn the page"
}
# press_until_gone WINDOW KEY TRIES WHAT: presses the key once a second until the window has gone.
press_until_gone() {
    for _ in $(seq 1 "$3"); do
        shown "$1" || return 0
        key_to "$1" "$2" || true
        sleep 1
    done
    fail "$4 did not go"
}
# answer WINDOW NAME_PATTERN [KEY]: the message box so named that WINDOW's program brings up next,
# answered with its first button (Return) or KEY. Its texts are in $answered.
answer() {
    local box
    box=$(wait_for_window "$2" "$1")
    answered=$(texts_of "$(xdotool getwindowname "$box")")
    press_until_gone "$box" "${3:-Return}" 10 "the message box"
}
# finish WINDOW KEY: presses the last page's button until the window has gone.
finish() { press_until_gone "$1" "$2" 60 "the last page"; }
# toggle WINDOW KEY: ticks or unticks the box of the key on the page shown, which stays.
toggle() { key_to "$1" "$2"; }

# stripped FILE: a PE file without symbols or debugging sections.
stripped() {
    x86_64-w64-mingw32-objdump -t "$1" | grep -q '^no symbols' &&
        ! x86_64-w64-mingw32-objdump -h "$1" | grep -q '\.debug'
}
