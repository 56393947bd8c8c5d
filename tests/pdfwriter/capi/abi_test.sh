#!/bin/sh
# The C library as a program outside this build sees it once installed: the library and development
# files installed into a temporary root, a C99 program calling every function built with
# -Wall -Werror through pkg-config and again through find_package(Folivex), each run and its PDF
# checked; and the library exporting exactly the functions its header declares.
# usage: abi_test.sh BUILD_DIR SOURCE_DIR [FLAGS the library was built with...]
set -eu
build=$1
source=$2
shift 2
. "$source/tests/install/checks.sh"

root=$work/root
for component in library development; do
    DESTDIR=$root cmake --install "$build" --prefix /usr --component "$component" >/dev/null
done
pc=$(find "$root" -name folivex.pc)
library=$(find "$root" -name 'libfolivex.so.1')
[ -n "$pc" ] || fail "no folivex.pc installed"
[ -n "$library" ] || fail "no libfolivex.so.1 installed"
[ -f "$root/usr/include/folivex.h" ] || fail "no folivex.h installed"
[ "$failures" -eq 0 ] || exit 1
libdir=$(dirname "$library")
font=$source/tests/pdfwriter/writer/fuzz/corpus/truetype/dejavu-subset.ttf
convert -size 4x4 xc:orange "$work/tile.png"

# Only pkg-config's answers lead to the installed files: no other .pc folder, the root as sysroot.
export PKG_CONFIG_LIBDIR="$(dirname "$pc")" PKG_CONFIG_SYSROOT_DIR="$root"
check "the program builds against the installed header with -std=c99 -Wall -Werror" \
    cc -std=c99 -Wall -Werror $(pkg-config --cflags folivex) -o "$work/abi_program" \
    "$source/tests/pdfwriter/capi/abi_program.c" $(pkg-config --libs folivex) "$@"
# The pdfs are checked for what the program drew: its text and its page.
run_and_check() {
    LD_LIBRARY_PATH=$libdir "$1" "$2" "$font" "$work/tile.png" || fail "$1 failed"
    qpdf --check "$2" >/dev/null || fail "qpdf finds $2 damaged"
    text=$(pdftotext "$2" -)
    case $text in
    *"ABI check"*AB*) ;;
    *) fail "pdftotext reads \"$text\" from $2" ;;
    esac
}
[ -x "$work/abi_program" ] && run_and_check "$work/abi_program" "$work/pkg-config.pdf"

# The same program through CMake's package, found under the temporary root.
mkdir "$work/cmake-project"
cat >"$work/cmake-project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(AbiCheck LANGUAGES C)
find_package(Folivex 1 REQUIRED)
add_executable(abi_program $source/tests/pdfwriter/capi/abi_program.c)
target_compile_options(abi_program PRIVATE -std=c99 -Wall -Werror)
target_link_libraries(abi_program PRIVATE Folivex::folivex)
CMAKE
flags="$*"
if cmake -S "$work/cmake-project" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/cmake.log" 2>&1 &&
    cmake --build "$work/cmake-build" >>"$work/cmake.log" 2>&1; then
    run_and_check "$work/cmake-build/abi_program" "$work/find-package.pdf"
else
    cat "$work/cmake.log" >&2
    fail "find_package(Folivex) does not build the program"
fi

# Exactly the header's functions leave the library.
declared=$(grep -o 'folivex_[a-z_]*(' "$root/usr/include/folivex.h" | tr -d '(' | sort -u)
exported=$(objdump -T "$library" | awk '$4 != "*UND*" && NF >= 7 {print $NF}' | sort -u)
[ "$declared" = "$exported" ] ||
    fail "the library exports other than the header declares: $(echo "$exported" | tr '\n' ' ')"
finish "the installed C library"
