#!/bin/sh
# Runs an example program and reads its document back as a reader would: qpdf finds no damage and
# pdftotext finds the text it drew (with the password given, for an encrypted one), read in its
# layout with each run of spaces and line ends as one space. Arguments after -- go to the program
# after the document's name; with IMAGE_OBJECTS set, the document holds that many image objects
# (pdfimages), however often each is drawn; with OUTLINE set, its outline's titles are those, one
# "|" between each (mutool), and its title and text are drawn by poppler, mupdf and Ghostscript
# without a word on their error output. With TO_STDOUT set, the program is given "-" for the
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
if [ -n "${OUTLINE:-}" ]; then
    titles=$(mutool show "$document" outline | sed 's/^[-|+]\t*"\(.*\)"\t.*/\1/' | paste -sd '|')
    if [ "$titles" != "$OUTLINE" ]; then
        echo "FAILED: $(basename "$program")'s outline reads \"$titles\"" >&2
        exit 1
    fi
    complaints=$( (pdftoppm -r 40 -png "$document" "$work/page" &&
        mutool draw -q -o "$work/mupdf.png" "$document" &&
        gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage "$document") 2>&1 >/dev/null |
        grep -vx 'warning: ICC support is not available' || true)
    if [ -n "$complaints" ]; then
        echo "FAILED: readers complain of $(basename "$program")'s document: $complaints" >&2
        exit 1
    fi
fi
echo "$(basename "$program"): checked clean, reads \"$expected\""
