# What an installed Kronvel must hold, for the tests that install it: sourced, with `build` (the
# build tree), `source` (the source tree), `version` and `work` (a scratch directory) set and a
# function `fail MESSAGE`.

# expected_files [EXTRA...]: the files a prefix must hold, the chimes apart and the extra ones
# too, one a line and sorted.
expected_files() {
    {
        echo bin/kronvel
        echo bin/kronvel-launch
        echo libexec/kronvel/kronvel-wave-player
        echo share/applications/kronvel.desktop
        echo share/doc/kronvel/copyright
        echo share/man/man1/kronvel-launch.1.gz
        echo share/man/man1/kronvel.1.gz
        echo share/metainfo/io.github.kronvel.kronvel.metainfo.xml
        (cd "$build/resources/icons" && find hicolor -type f) | sed 's|^|share/icons/|'
        (cd "$build/resources/chimes" && ls -- *.wav) | sed 's|^|share/kronvel/|'
        [ $# -eq 0 ] || printf '%s\n' "$@"
    } | sort
}

# check_metainfo FILE: valid AppStream, offline; of this version, for the installed desktop
# entry.
check_metainfo() {
    local metainfo=$1
    appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log"; fail "$metainfo is not valid AppStream"; }
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in $metainfo"
    grep -q '<launchable type="desktop-id">kronvel.desktop</launchable>' "$metainfo" ||
        fail "$metainfo does not name the desktop entry"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "$metainfo names no MIT licence"
}

# check_prefix DIR [EXTRA...]: DIR holds exactly the expected files, each sane.
check_prefix() {
    local prefix=$1
    shift
    diff -u <(expected_files "$@") <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
        fail "$prefix holds other files than expected"
    [ -x "$prefix/bin/kronvel" ] && [ -x "$prefix/bin/kronvel-launch" ] &&
        [ -x "$prefix/libexec/kronvel/kronvel-wave-player" ] ||
        fail "the programs in $prefix are not executable"
    grep -qx 'Exec=kronvel-launch' "$prefix/share/applications/kronvel.desktop" ||
        fail "the desktop entry does not run the launcher"
    desktop-file-validate "$prefix/share/applications/kronvel.desktop" ||
        fail "the desktop entry is not valid"
    for page in kronvel kronvel-launch; do
        man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null | grep . &&
            fail "the man page of $page has warnings"
    done
    # The standalone Expat paragraph, its body unfolded, against LICENSE after its copyright line.
    diff <(awk -v RS= '/^License: Expat\n/' "$prefix/share/doc/kronvel/copyright" |
        sed '1d;s/^ //;s/^\.$//') <(sed '1,/^Copyright/d' "$source/LICENSE" | sed '1{/^$/d}') ||
        fail "the copyright file's Expat text is not LICENSE's"
    check_metainfo "$prefix/share/metainfo/io.github.kronvel.kronvel.metainfo.xml"
    for wave in "$build"/resources/chimes/*.wav; do
        cmp -s "$wave" "$prefix/share/kronvel/$(basename "$wave")" || fail "chime $wave differs"
    done
    ! grep -rIl -e 'example\.org' -e 'example\.com' "$prefix" || fail "placeholder addresses in $prefix"
}
