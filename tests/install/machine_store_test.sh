#!/bin/sh
# The package's maintainer scripts on an installation in a temporary DESTDIR, with the machine's
# key store in that DESTDIR: postinst registers the control and records the editions there, a
# player with an empty store of their own prints through the control and starts the game with
# `launch`, and prerm and postrm take it all away again, leaving the player's saves.
# usage: machine_store_test.sh BUILD_DIR GRIDLARK_SCRIPT LAUNCH_ANSWERING_YES PRINT_SCRIPT
set -eu
build=$1
gridlark_script=$2
launch_answering_yes=$3
print_script=$4

. "$(dirname "$0")/checks.sh"

root=$work/root
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
# The maintainer scripts name the installed program folder; here it lies inside the DESTDIR.
programs_line=$(grep '^programs=' "$build/debian/postinst")
programs=$root${programs_line#programs=}
export GRIDLARK_MACHINE_KEYSTORE="$root/etc/xdg/gridlark/keystore"
machine=$GRIDLARK_MACHINE_KEYSTORE
for script in postinst prerm postrm; do
    sed -e "s|^programs=|programs=$root|" -e "s|^keystore=.*|keystore=$machine|" \
        "$build/debian/$script" >"$work/$script"
done
# postrm removes the store it names: never the real one from a test.
if ! grep -qx "keystore=$machine" "$work/postrm"; then
    echo "FAILED: postrm names no machine's store to put in the DESTDIR" >&2
    exit 1
fi
shipped=$root/usr/share/gridlark

check "postinst runs" sh "$work/postinst" configure
check "the control is registered in the machine's store" \
    grep -qF "@=\"$programs/libfolivex.so\"" "$machine/classes_root.hive"
for edition in Quorrin Tallomar; do
    check "$edition recorded as installed" grep -qF "[software\\$edition]" \
        "$machine/local_machine.hive"
done
check "the record names the shipped tree" \
    grep -qF "\"installpath\"=\"$shipped/Quorrin\"" "$machine/local_machine.hive"
check "the record says installed" grep -qF '"installstatus"="2"' "$machine/local_machine.hive"
cat "$machine"/*.hive >"$work/hives-once"
check "postinst runs again" sh "$work/postinst" configure
cat "$machine"/*.hive >"$work/hives-twice"
check "running postinst again changes nothing" cmp -s "$work/hives-once" "$work/hives-twice"

# Every user runs what the machine's store names, so it must be something only its owner could
# change: copies in a folder anyone may write are neither registered nor recorded.
open=$work/open
mkdir -p "$open/Quorrin/code"
cp "$programs/libfolivex.so" "$programs/register-install" "$open/Quorrin/code/"
printf '#!/bin/sh\n' >"$open/Quorrin/code/Gridlark"
chmod 755 "$open/Quorrin/code/Gridlark"
chmod 777 "$open"
if "$programs/folivex-regsvr" --machine "$open/Quorrin/code/libfolivex.so" >/dev/null \
    2>"$work/refused-library"; then
    fail "a library in a folder anyone may write was registered for every user"
fi
check "the refusal names the folder anyone may write" \
    grep -qF "$open is writable by other users" "$work/refused-library"
if "$open/Quorrin/code/register-install" --machine Quorrin Copy 2>"$work/refused-game"; then
    fail "a game in a folder anyone may write was recorded for every user"
fi
check "the record's refusal names the folder anyone may write" \
    grep -qF "$open is writable by other users" "$work/refused-game"
cat "$machine"/*.hive >"$work/hives-refused"
check "nothing refused reached the machine's store" cmp -s "$work/hives-once" "$work/hives-refused"

# A player whose own store is empty: the control is found through the machine's.
export HOME="$work/player"
export XDG_CONFIG_HOME="$HOME/.config"
unset XDG_DATA_HOME
mkdir -p "$HOME"
tree=$HOME/.local/share/gridlark/Quorrin
check "quorrin prepares the player's tree" test "$("$root/usr/games/quorrin" --prepare)" = \
    "$tree/code"
"$gridlark_script" "$tree/code" "$print_script" >"$work/printed" 2>&1 ||
    fail "printing through the machine's registration: $(cat "$work/printed")"
# The first Junior puzzle made in a fresh tree is number 1 of level E (the list's first "New" row).
pdf=$tree/content/Quorrin/Book4/sk4E000001.pdf
check "the viewer is asked to open the document" \
    grep -qF 'open "./../content/Quorrin/Book4/sk4E000001.pdf"' "$work/printed"
check "the printed puzzle is a valid PDF" qpdf --check "$pdf" >/dev/null
check "the printed page says what it is" sh -c "pdftotext '$pdf' - | grep -q 'Difficulty Level - Easy'"
check "the player's own store was not written" test ! -e "$XDG_CONFIG_HOME/gridlark/keystore"

# `launch Quorrin` finds the machine's record and starts the game on the player's tree. The
# launcher answering Yes stands beside the installed one; the game is a stand-in recording where
# it ran.
cp "$launch_answering_yes" "$programs/launch_answering_yes"
chmod u+w "$programs" "$programs/Gridlark"
printf '#!/bin/sh\npwd > "%s.new" && mv "%s.new" "%s"\n' "$work/game-ran-in" "$work/game-ran-in" \
    "$work/game-ran-in" >"$programs/Gridlark"
launched=$(cd / && "$programs/launch_answering_yes" Quorrin)
check "launch asks to run Quorrin" test "$launched" = "Run?|Would you like to run Quorrin?"
# The launcher does not wait for the game; the stand-in writes its folder at once.
tries=0
while [ ! -e "$work/game-ran-in" ] && [ "$tries" -lt 500 ]; do
    sleep 0.01
    tries=$((tries + 1))
done
check "launch ran the game in the player's code folder" \
    test "$(cat "$work/game-ran-in" 2>/dev/null)" = "$tree/code"

# Removal takes the registration and the records away and leaves the player's saves.
check "prerm runs" sh "$work/prerm" remove
check "the control's registration is gone" sh -c "! grep -qi folivex '$machine/classes_root.hive'"
check "the records are gone" sh -c "! grep -qiE 'quorrin|tallomar' '$machine/local_machine.hive'"
check "prerm runs again" sh "$work/prerm" remove
check "the player's puzzle stays" test -s "$pdf"
check "postrm purge runs" sh "$work/postrm" purge
check "purging removes the machine's store" test ! -e "$machine"
check "the player's tree stays after purging" test -s "$tree/content/Quorrin/Book4/sk4E000001.dat"

finish "the machine's key store"
