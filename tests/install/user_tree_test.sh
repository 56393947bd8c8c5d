#!/bin/sh
# The installation as a player meets it: `cmake --install` into a temporary DESTDIR, then the
# edition commands run with HOME and the XDG folders in a temporary folder.
# usage: user_tree_test.sh BUILD_DIR GRIDLARK_SCRIPT SCRIPT_FILE
set -eu
build=$1
gridlark_script=$2
play_script=$3

. "$(dirname "$0")/checks.sh"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
prefix=$work/root/usr
programs=$prefix/lib/gridlark
shipped=$prefix/share/gridlark

# The layout: one program folder, the shipped trees, the commands on the PATH.
for file in lib/gridlark/Gridlark lib/gridlark/launch lib/gridlark/libfolivex.so \
    lib/gridlark/folivex-regsvr lib/gridlark/register-install lib/gridlark/gridlark-edition \
    games/quorrin games/tallomar games/gridlark-launch bin/folivex-script bin/gridlark-script \
    share/gridlark/Quorrin/code/directoryname.txt \
    share/gridlark/Quorrin/content/Quorrin/controlfile.txt \
    share/gridlark/Quorrin/content/Quorrin/graphics/productlogo.jpg \
    share/gridlark/Quorrin/content/Quorrin/graphics/productlogo@2x.bmp \
    share/gridlark/Tallomar/code/directoryname.txt \
    share/gridlark/Tallomar/content/Tallomar/controlfile.txt; do
    check "installed: $file" test -e "$prefix/$file"
done
# The manual pages name the paths of the prefix installed under, not the build's (the machine's key
# store is the one path the programs are built with).
check "the edition's page names its shipped tree" \
    sh -c "gzip -dc '$prefix/share/man/man6/quorrin.6.gz' | grep -q '/usr/share/gridlark/Quorrin'"
check "the library's page names its header" \
    sh -c "gzip -dc '$prefix/share/man/man3/folivex.3.gz' | grep -q '/usr/include/folivex.h'"
check "no page names another prefix" \
    sh -c "! gzip -dc '$prefix'/share/man/man*/*.gz | grep -q '/usr/local/\\(share\\|include\\)'"
check "no command named just launch" test ! -e "$prefix/games/launch" -a ! -e "$prefix/bin/launch"
check "shipped files are read-only" test -z "$(find "$shipped" -type f -perm /222)"
snapshot() { (cd "$shipped" && find . -type f -exec cksum {} + | sort); }
snapshot >"$work/shipped-before"

# Player one, with no XDG_DATA_HOME: the tree goes to ~/.local/share/gridlark/Quorrin.
unset XDG_DATA_HOME
export HOME="$work/home1"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
tree=$HOME/.local/share/gridlark/Quorrin
check "quorrin --prepare prints the code folder" \
    test "$("$prefix/games/quorrin" --prepare)" = "$tree/code"
check "directoryname.txt copied" cmp -s "$shipped/Quorrin/code/directoryname.txt" \
    "$tree/code/directoryname.txt"
check "content copied" cmp -s "$shipped/Quorrin/content/Quorrin/ingametext.txt" \
    "$tree/content/Quorrin/ingametext.txt"
check "doubled pictures copied" cmp -s "$shipped/Quorrin/content/Quorrin/graphics/frontend@2x.bmp" \
    "$tree/content/Quorrin/graphics/frontend@2x.bmp"

# A profile named "Ada" in the third slot and a new puzzle, played in the player's tree.
check "the game plays in the user tree" "$gridlark_script" "$tree/code" "$play_script" >/dev/null
players=$tree/content/Quorrin/highscores.txt
# The new puzzle is a file the shipped tree does not hold.
saves() { (cd "$tree/content/Quorrin" && find . -type f ! -name .shipped-files | sort) |
    comm -23 - "$work/shipped-names"; }
(cd "$shipped/Quorrin/content/Quorrin" && find . -type f | sort) >"$work/shipped-names"
saves >"$work/saves"
check "the profile is saved" grep -q '"Ada' "$players"
check "the puzzle is saved" test -s "$work/saves"
snapshot >"$work/shipped-after"
check "the shipped tree is unchanged" cmp -s "$work/shipped-before" "$work/shipped-after"

# A second start keeps the saves.
"$prefix/games/quorrin" --prepare >/dev/null
check "second start keeps the profile" grep -q '"Ada' "$players"
check "second start keeps the puzzle" test "$(saves)" = "$(cat "$work/saves")"

# An upgrade: a new picture and new shipped profiles. The picture follows; the player's profiles
# and puzzle stay.
picture=content/Quorrin/graphics/productlogo.jpg
chmod u+w "$shipped/Quorrin/$picture" "$shipped/Quorrin/content/Quorrin/highscores.txt"
printf 'a newer picture' >"$shipped/Quorrin/$picture"
printf '#RECORD1=\r\n"Newer               "\r\n00000000\r\n@' \
    >"$shipped/Quorrin/content/Quorrin/highscores.txt"
"$prefix/games/quorrin" --prepare >/dev/null
check "upgrade refreshes the picture" cmp -s "$shipped/Quorrin/$picture" "$tree/$picture"
check "upgrade keeps the profile" grep -q '"Ada' "$players"
check "upgrade keeps the puzzle" test "$(saves)" = "$(cat "$work/saves")"

# Something other than a lock file at the lock's name: the start stops, names it and says why,
# and the tree is left as it was.
lock=$tree/.shipped-files.lock
for planted in folder link fifo; do
    rm -f "$lock"
    case $planted in
    folder) mkdir "$lock" ; why="it is a folder" ;;
    link) ln -s "$work/saves" "$lock" ; why="it is a symbolic link" ;;
    fifo) mkfifo "$lock" ; why="it is a FIFO" ;;
    esac
    chmod u+w "$shipped/Quorrin/$picture"
    printf 'a picture while locked out' >"$shipped/Quorrin/$picture"
    status=0
    "$prefix/games/quorrin" --prepare >"$work/locked-out" 2>"$work/lock-refused" || status=$?
    check "a $planted at the lock ends the start" test "$status" -eq 1
    check "a $planted at the lock prints no folder" test ! -s "$work/locked-out"
    check "a $planted at the lock is named with the reason" \
        grep -qF "quorrin: $lock: cannot be made or locked: $why" "$work/lock-refused"
    check "a $planted at the lock refreshes nothing" \
        sh -c "! cmp -s '$shipped/Quorrin/$picture' '$tree/$picture'"
    rm -rf "$lock"
done

# Player two has a tree of their own; XDG_DATA_HOME is honoured when absolute.
export XDG_DATA_HOME="$work/home2/data"
check "tallomar --prepare" test "$(HOME="$work/home2" "$prefix/games/tallomar" --prepare)" = \
    "$XDG_DATA_HOME/gridlark/Tallomar/code"
check "player two's directoryname.txt names Tallomar" grep -q '"Tallomar"' \
    "$XDG_DATA_HOME/gridlark/Tallomar/code/directoryname.txt"
check "player two starts with the shipped profiles" \
    cmp -s "$shipped/Quorrin/content/Quorrin/highscores.txt" \
    "$(HOME="$work/home2" "$prefix/games/quorrin" --prepare)/../content/Quorrin/highscores.txt"
check "player one keeps theirs" grep -q '"Ada' "$players"
# A relative HOME or XDG folder would put files wherever a program happens to run: every program
# refuses it, with the same words, and writes nothing.
mkdir "$work/elsewhere"
for program in games/quorrin games/tallomar games/gridlark-launch bin/folivex-script \
    bin/gridlark-script lib/gridlark/Gridlark lib/gridlark/register-install \
    lib/gridlark/folivex-regsvr; do
    name=$(basename "$program")
    for variable in HOME XDG_CONFIG_HOME XDG_DATA_HOME; do
        status=0
        (cd "$work/elsewhere" && env "$variable=relative" "$prefix/$program" --prepare \
            </dev/null >/dev/null 2>"$work/refused") || status=$?
        check "$name refuses a relative $variable" test "$status" -eq 1
        check "$name says why" test "$(cat "$work/refused")" = \
            "$name: $variable must be an absolute path"
    done
done
check "nothing written where they ran" test -z "$(ls -A "$work/elsewhere")"
unset XDG_DATA_HOME

# A broken installation, met by new players: what cannot be copied is named; the game starts
# without a picture, not without a file it reads as it starts.
content=$shipped/Quorrin/content/Quorrin
chmod u+w "$content" "$content/graphics"
mv "$content/graphics/productlogo@2x.bmp" "$work/picture-aside"
mkfifo "$content/graphics/productlogo@2x.bmp"
check "a start without a picture" \
    test "$(HOME="$work/home3" "$prefix/games/quorrin" --prepare 2>"$work/no-picture")" = \
    "$work/home3/.local/share/gridlark/Quorrin/code"
check "the picture is named" grep -q "graphics/productlogo@2x.bmp" "$work/no-picture"
rm "$content/graphics/productlogo@2x.bmp"
mv "$work/picture-aside" "$content/graphics/productlogo@2x.bmp"
mv "$content/ingametext.txt" "$work/messages-aside"
ln -s "$work/no-such-file" "$content/ingametext.txt"
if HOME="$work/home4" "$prefix/games/quorrin" --prepare >/dev/null 2>"$work/no-messages"; then
    fail "a start without the message file succeeded"
fi
check "the message file is named" grep -q "lacks.*content/Quorrin/ingametext.txt" \
    "$work/no-messages"
rm "$content/ingametext.txt"
mv "$work/messages-aside" "$content/ingametext.txt"

# The command starts the game beside it with the user's code folder as its working folder; a
# stand-in game records where it ran.
chmod u+w "$programs" "$programs/Gridlark"
printf '#!/bin/sh\npwd > "%s"\n' "$work/game-ran-in" >"$programs/Gridlark"
(cd / && "$prefix/games/quorrin")
check "the game runs in the user's code folder" test "$(cat "$work/game-ran-in")" = "$tree/code"

# register-install in the program folder has no code/Gridlark above it: refused, nothing recorded.
if "$programs/register-install" Quorrin 2>"$work/refused"; then
    fail "register-install recorded a folder without code/Gridlark"
fi
check "register-install says why" grep -q "holds no code/Gridlark" "$work/refused"
check "nothing recorded" test ! -e "$XDG_CONFIG_HOME/gridlark/keystore"

finish "install and user trees"
