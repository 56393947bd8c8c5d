#!/usr/bin/env bash
# Checks a built .deb: the installed layout in its file list and its control fields, for the game's
# package (gridlark) and the C library's (libfolivex1, libfolivex-dev); then lintian, which must
# report no error (skipped when lintian is not installed).
# usage: check-package.sh PACKAGE_<version>_<arch>.deb
set -euo pipefail
package=$1

contents=$(dpkg-deb --contents "$package" | awk '{print $6}')
control=$(dpkg-deb --field "$package")
name=$(dpkg-deb --field "$package" Package)
failures=0
fail() {
    echo "FAILED: $package $*" >&2
    failures=$((failures + 1))
}
expect() {
    if ! grep -qxE "$1" <<<"$2"; then
        fail "has no $3 ($1)"
    fi
}
absent() {
    if grep -qxE "$1" <<<"$2"; then
        fail "holds $3 ($1)"
    fi
}
# The lib folder, multiarch or not.
libdir='\./usr/lib/([a-z0-9_]+-linux-gnu[a-z]*/)?'

check_game() {
    # One program folder under the lib folder, the shipped trees under share, the commands in
    # games and bin.
    for program in Gridlark launch libfolivex.so folivex-regsvr register-install gridlark-edition; do
        expect "${libdir}gridlark/$program" "$contents" "$program"
    done
    for command in quorrin tallomar gridlark-launch; do
        expect "\./usr/games/$command" "$contents" "$command"
    done
    for command in folivex-script gridlark-script; do
        expect "\./usr/bin/$command" "$contents" "$command"
    done
    for edition in Quorrin Tallomar; do
        expect "\./usr/share/gridlark/$edition/code/directoryname.txt" "$contents" "$edition tree"
        expect "\./usr/share/gridlark/$edition/content/$edition/controlfile.txt" "$contents" \
            "$edition content"
    done
    # The desktop's view of each edition: menu entry, icons, metadata; and the manual pages.
    for edition in Quorrin Tallomar; do
        id=io.gridlark.$edition
        expect "\./usr/share/applications/$id\.desktop" "$contents" "$edition menu entry"
        expect "\./usr/share/metainfo/$id\.metainfo\.xml" "$contents" "$edition metadata"
        expect "\./usr/share/icons/hicolor/scalable/apps/$id\.svg" "$contents" "$edition icon"
        for size in 48 128 256; do
            expect "\./usr/share/icons/hicolor/${size}x$size/apps/$id\.png" "$contents" \
                "$edition icon of $size px"
        done
    done
    for page in man6/quorrin.6 man6/tallomar.6 man6/gridlark-launch.6 man1/gridlark-script.1 \
        man1/folivex-script.1; do
        expect "\./usr/share/man/$page\.gz" "$contents" "manual page $page"
    done
    # No generic name on the PATH, and nothing of the C library's packages.
    absent '\./usr/(bin|games)/launch' "$contents" "a command named just launch"
    absent "${libdir}libfolivex\.so.*|\./usr/include/.*" "$contents" "the C library's files"
    if grep -qE '/(stage|shipped)/|\.shipped-files|\.stored-puzzles|gridlark\.lock' \
        <<<"$contents"; then
        fail "holds build or play leftovers"
    fi

    # The control's registration and the editions' records in the machine's key store.
    postinst=$(dpkg-deb --info "$package" postinst 2>/dev/null || true)
    prerm=$(dpkg-deb --info "$package" prerm 2>/dev/null || true)
    expect '.*"\$programs/folivex-regsvr" --machine "\$programs/libfolivex.so".*' "$postinst" \
        "postinst registering the control"
    expect '.*"\$programs/register-install" --machine --shipped "\$edition".*' "$postinst" \
        "postinst recording the editions"
    expect '.*"\$programs/folivex-regsvr" --machine -u "\$programs/libfolivex.so".*' "$prerm" \
        "prerm unregistering the control"

    expect "Depends: .*libqt6widgets6.*" "$control" "dependencies computed from the programs"
}

check_library() {
    expect "${libdir}libfolivex\.so\.1" "$contents" "the library's soname link"
    expect "${libdir}libfolivex\.so\.1\.[0-9]+\.[0-9]+" "$contents" "the library"
    absent "${libdir}(libfolivex\.so|gridlark/.*)" "$contents" "the link name or the game's files"
    expect "Section: libs" "$control" "section"
    expect "Depends: .*libc6.*" "$control" "dependencies computed from the library"
    shlibs=$(dpkg-deb --info "$package" shlibs 2>/dev/null || true)
    expect "libfolivex 1 libfolivex1 .*" "$shlibs" "shlibs entry"
}

check_development() {
    for file in '\./usr/include/folivex\.h' "${libdir}libfolivex\.so" \
        "${libdir}pkgconfig/folivex\.pc" "${libdir}cmake/Folivex/FolivexConfig\.cmake" \
        "${libdir}cmake/Folivex/FolivexTargets\.cmake" '\./usr/share/man/man3/folivex\.3\.gz' \
        '\./usr/share/doc/libfolivex-dev/examples/hello\.c'; do
        expect "$file" "$contents" "$file"
    done
    absent "${libdir}libfolivex\.so\.1.*" "$contents" "the runtime library"
    expect "Section: libdevel" "$control" "section"
    expect "Depends: libfolivex1 \(= [0-9.]+\)" "$control" "dependency on the library"
}

case $name in
gridlark) check_game ;;
libfolivex1) check_library ;;
libfolivex-dev) check_development ;;
*) fail "is no package of this project: $name" ;;
esac
expect "Description: .+" "$control" "description"
if grep -vqE '^\./(usr/((bin|games|include|lib|share)(/.*)?)?)?$' <<<"$contents"; then
    fail "installs outside /usr/bin, /usr/games, /usr/include, /usr/lib and /usr/share"
fi
((failures == 0)) || exit 1
echo "$(basename "$package"): layout, dependencies and description as expected"

if ! command -v lintian >/dev/null; then
    echo "SKIPPED the lintian check: lintian is not installed"
    exit 0
fi
# Errors fail; warnings are listed, but for the one per read-only shipped file. (lintian's note
# about running as root is not about the package.)
status=0
report=$(lintian --fail-on error "$package" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v -e 'running with root privileges' \
    -e 'non-standard-file-perm 0444 != 0644 \[usr/share/gridlark/' || true
if [ "$status" -ne 0 ]; then
    echo "FAILED: lintian reports errors on $(basename "$package")" >&2
    exit 1
fi
echo "lintian: no errors on $(basename "$package")"
