#!/bin/sh
# Runs an example program and reads its document back as a reader would: qpdf finds no damage and
# pdftotext finds the text it drew (with the password given, for an encrypted one), read in its
# layout with each run of spaces and line ends as one space. Arguments after -- go to the program
# after the document's name; with IMAGE_OBJECTS set, the document holds that many image objects
# (pdfimages), however often each is drawn. With TO_STDOUT set, the program is given "-" for the
# document's name and its standard output is read as the document.
# usage: check_example.sh PROGRAM EXPECTED_TEXT [PASSWORD] [-- ARGUMENT...]
set -eu
program=$1
expected=$2
shift 2
password=
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    password=$1
    shift
fi
[ $# -gt 0 ] && shift # the --
work=$(mktemp -d "${TMPDIR:-/tmp}/folivex-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
document=$work/out.pdf

if [ -n "${TO_STDOUT:-}" ]; then
    "$program" - "$@" >"$document"
else
    "$program" "$document" "$@"
fi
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
*"$expected"*) ;;
*)
    echo "FAILED: pdftotext reads \"$text\" from $(basename "$program")'s document" >&2
    exit 1
    ;;
esac
if [ -n "${IMAGE_OBJECTS:-}" ]; then
    # pdfimages -list: two heading lines, then one line per image drawn; column 11 is its object.
    objects=$(pdfimages -list "$document" | awk 'NR > 2 && $3 == "image" {print $11}' | sort -u |
        wc -l)
    if [ "$objects" -ne "$IMAGE_OBJECTS" ]; then
        echo "FAILED: $(basename "$program")'s document holds $objects image objects," \
            "not $IMAGE_OBJECTS" >&2
        exit 1
    fi
fi
echo "$(basename "$program"): checked clean, reads \"$expected\""
