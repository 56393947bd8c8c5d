#!/bin/sh
# The menu entries and the AppStream metadata the build made, checked by the desktop's own
# validators. A validator that is not installed is skipped (scripts/install-deps.sh installs them).
# usage: desktop_files_test.sh BUILD_DIR
set -eu
desktop=$1/desktop

if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
    echo "SKIPPED: desktop-file-validate or appstreamcli is not installed (desktop-file-utils, appstream)"
    exit 77
fi
status=0
for edition in Quorrin Tallomar; do
    entry=$desktop/applications/io.gridlark.$edition.desktop
    metainfo=$desktop/metainfo/io.gridlark.$edition.metainfo.xml
    # desktop-file-validate prints its complaints and succeeds on warnings alone: any output fails.
    complaints=$(desktop-file-validate "$entry" 2>&1) || status=1
    if [ -n "$complaints" ]; then
        echo "FAILED: $entry: $complaints" >&2
        status=1
    fi
    appstreamcli validate --no-net "$metainfo" >&2 || {
        echo "FAILED: $metainfo" >&2
        status=1
    }
done
exit $status
