# What the install tests share, sourced once their arguments are read: $work, a temporary folder
# removed at exit (read-only files and all); fail and check, which count failures; and finish.
work=$(mktemp -d "${TMPDIR:-/tmp}/gridlark-install.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: the command must succeed.
check() {
    what=$1
    shift
    "$@" || fail "$what"
}
# finish SUMMARY: fails the test when a check failed, else says SUMMARY passed.
finish() {
    if [ "$failures" -ne 0 ]; then
        exit 1
    fi
    echo "$1: all checks passed"
}
