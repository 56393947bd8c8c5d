# The Debian packages, built by CPack from the install rules (scripts/package.sh): the game,
# gridlark, from the install rules' default component; the C library, libfolivex1, and what
# programs are built with, libfolivex-dev.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game library development)
set(CPACK_PACKAGE_NAME gridlark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gridlark")
set(CPACK_PACKAGE_CONTACT "Gridlark developers <developers@gridlark.io>")
# The package always installs under /usr, whatever prefix the build was configured for.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME gridlark)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Printing resolves font names through fontconfig and mail and documents open through xdg-utils;
# neither shows in the programs' library needs.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
# Each package's description: its synopsis line, then the body, which CPack indents and whose
# empty lines it marks.
set(CPACK_DEBIAN_GAME_DESCRIPTION "Sudoku game with puzzles generated on demand and PDF printing
Gridlark is a Sudoku game for Linux desktops in two editions: Quorrin, the
endless edition, and Tallomar, the fixed-pack edition. It offers four grid
sizes (9x9, 8x8, 6x6, 4x4) and four levels, pencil marks, error highlighting,
undo and redo, a clock against a target time, saved progress, scores for five
player profiles, a solver for your own grids, and printing or e-mailing a
puzzle as a PDF through its own PDF writer, Folivex.

The quorrin and tallomar commands start the two editions, gridlark-launch the
disc's launcher; each user's saves are kept in ~/.local/share/gridlark. The
folivex-script and gridlark-script commands script the PDF control and the
game's screens; as tools rather than games they are in /usr/bin.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libfolivex1)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "PDF writer library
Folivex writes PDF 1.3 documents page by page: TrueType fonts embedded whole
or as subsets, lines, curves, rectangles, colours, PNG, JPEG, BMP and TGA
images, and encryption with the standard security handler.

This package holds the shared library libfolivex.so.1.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libfolivex-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libfolivex1 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "PDF writer library - development files
Folivex writes PDF 1.3 documents page by page: TrueType fonts embedded whole
or as subsets, lines, curves, rectangles, colours, PNG, JPEG, BMP and TGA
images, and encryption with the standard security handler.

This package holds what a C or C++ program is built with: the header
folivex.h, the pkg-config file folivex.pc, the CMake package Folivex, the
folivex(3) manual page and example programs.")

# The copyright file and the changelog Debian asks every package for.
set(package_docs ${CMAKE_BINARY_DIR}/debian/doc)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${package_docs}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${package_docs}/changelog.gz
    COMMAND ${GZIP} -9 -n -f -k ${package_docs}/changelog
    DEPENDS ${package_docs}/changelog
    VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${package_docs}/changelog.gz)
foreach(component game library development)
    string(TOUPPER ${component} COMPONENT)
    install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME}
            COMPONENT ${component})
endforeach()

# The maintainer scripts register the control and the editions in the machine's key store.
set(GRIDLARK_FULL_PROGRAMS ${CPACK_PACKAGING_INSTALL_PREFIX}/${GRIDLARK_INSTALL_PROGRAMS})
string(REPLACE ";" " " GRIDLARK_EDITIONS_WORDS "${GRIDLARK_EDITIONS}")
set(maintainer_scripts)
foreach(script postinst prerm postrm)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/${script}.in
                   ${CMAKE_BINARY_DIR}/debian/${script} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    list(APPEND maintainer_scripts ${CMAKE_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_GAME_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
# The library's entry for dpkg-shlibdeps of the programs built on it, and ldconfig run through
# its trigger once the library is unpacked.
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/shlibs.in ${CMAKE_BINARY_DIR}/debian/library/shlibs
               @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/triggers ${CMAKE_BINARY_DIR}/debian/library/triggers
               COPYONLY)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/library/shlibs
                                               ${CMAKE_BINARY_DIR}/debian/library/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
