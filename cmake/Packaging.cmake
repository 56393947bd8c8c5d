# The Debian package, built by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridlark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gridlark")
set(CPACK_PACKAGE_CONTACT "Gridlark developers <developers@gridlark.io>")
# The package always installs under /usr, whatever prefix the build was configured for.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Printing resolves font names through fontconfig and mail and documents open through xdg-utils;
# neither shows in the programs' library needs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with puzzles generated on demand and PDF printing")
# The summary is the synopsis line; CPack indents the body and marks its empty line.
set(CPACK_PACKAGE_DESCRIPTION "Gridlark is a Sudoku game for Linux desktops in two editions: Quorrin, the
endless edition, and Tallomar, the fixed-pack edition. It offers four grid
sizes (9x9, 8x8, 6x6, 4x4) and four levels, pencil marks, error highlighting,
undo and redo, a clock against a target time, saved progress, scores for five
player profiles, a solver for your own grids, and printing or e-mailing a
puzzle as a PDF through its own PDF writer, Folivex.

The quorrin and tallomar commands start the two editions; each user's saves
are kept in ~/.local/share/gridlark.")
# The copyright file and the changelog Debian asks every package for.
set(package_docs ${CMAKE_BINARY_DIR}/debian/doc)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${package_docs}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${package_docs}/changelog.gz
    COMMAND ${GZIP} -9 -n -f -k ${package_docs}/changelog
    DEPENDS ${package_docs}/changelog
    VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${package_docs}/changelog.gz)
install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gridlark)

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
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
