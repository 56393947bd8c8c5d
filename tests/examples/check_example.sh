#!/bin/sh
# Runs an example program and reads its document back as a reader would: qpdf finds no damage and
# pdftotext finds the text it drew (with the password given, for an encrypted one), read in its
# layout with each run of spaces and line ends as one space.
# usage: check_example.sh PROGRAM EXPECTED_TEXT [PASSWORD]
set -eu
program=$1
expected=$2
password=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/folivex-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
document=$work/out.pdf

"$program" "$document"
if [ -n "$password" ]; then
    qpdf --check --password="$password" "$document" >/dev/null
    if pdftotext "$document" - >/dev/null 2>&1; then
        echo "FAILED: $(basename "$program")'s document opens without its password" >&2
        exit 1
    fi
    text=$(pdftotext -layout -upw "$password" "$document" - | tr -s ' \n' '  ')
else
    qpdf --check "$document" >/dev/null
    text=$(pdftotext -layout "$document" - | tr -s ' \n' '  ')
fi
case $text in
*"$expected"*) echo "$(basename "$program"): checked clean, reads \"$expected\"" ;;
*)
    echo "FAILED: pdftotext reads \"$text\" from $(basename "$program")'s document" >&2
    exit 1
    ;;
esac
