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
for command in quorrin tallomar folivex-script; do
    expect "\./usr/bin/$command" "$contents" "$command"
done
for edition in Quorrin Tallomar; do
    expect "\./usr/share/gridlark/$edition/code/directoryname.txt" "$contents" "$edition tree"
    expect "\./usr/share/gridlark/$edition/content/$edition/controlfile.txt" "$contents" \
        "$edition content"
done
if grep -vqE '^\./(usr/((bin|lib|share)(/.*)?)?)?$' <<<"$contents"; then
    echo "FAILED: $package installs outside /usr/bin, /usr/lib and /usr/share" >&2
    failures=$((failures + 1))
fi
if grep -qE '/(stage|shipped)/|\.shipped-files|\.stored-puzzles|gridlark\.lock' <<<"$contents"; then
    echo "FAILED: $package holds build or play leftovers" >&2
    failures=$((failures + 1))
fi

expect "Package: gridlark" "$control" "package name"
expect "Depends: .*libqt6widgets6.*" "$control" "dependencies computed from the programs"
expect "Description: .+" "$control" "description"

((failures == 0))
