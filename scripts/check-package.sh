#!/usr/bin/env bash
# Checks a built gridlark .deb: the installed layout in its file list, and its control fields.
# usage: check-package.sh gridlark_<version>_<arch>.deb
set -euo pipefail
package=$1

contents=$(dpkg-deb --contents "$package" | awk '{print $6}')
control=$(dpkg-deb --field "$package")
failures=0
expect() {
    if ! grep -qxE "$1" <<<"$2"; then
        echo "FAILED: $package has no $3 ($1)" >&2
        failures=$((failures + 1))
    fi
}

# One program folder under the lib folder (multiarch or not), the shipped trees under share, the
# commands in bin.
for program in Gridlark launch libfolivex.so folivex-regsvr register-install gridlark-edition; do
    expect "\./usr/lib/([a-z0-9_]+-linux-gnu[a-z]*/)?gridlark/$program" "$contents" "$program"
done
for command in quorrin tallomar launch; do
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
for page in man6/quorrin.6 man6/tallomar.6 man6/launch.6 man1/gridlark-script.1 \
    man1/folivex-script.1; do
    expect "\./usr/share/man/$page\.gz" "$contents" "manual page $page"
done
if grep -vqE '^\./(usr/((bin|games|lib|share)(/.*)?)?)?$' <<<"$contents"; then
    echo "FAILED: $package installs outside /usr/bin, /usr/games, /usr/lib and /usr/share" >&2
    failures=$((failures + 1))
fi
if grep -qE '/(stage|shipped)/|\.shipped-files|\.stored-puzzles|gridlark\.lock' <<<"$contents"; then
    echo "FAILED: $package holds build or play leftovers" >&2
    failures=$((failures + 1))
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

expect "Package: gridlark" "$control" "package name"
expect "Depends: .*libqt6widgets6.*" "$control" "dependencies computed from the programs"
expect "Description: .+" "$control" "description"

((failures == 0))
