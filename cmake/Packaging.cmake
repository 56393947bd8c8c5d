# The Debian package, built by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridlark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gridlark")
set(CPACK_PACKAGE_CONTACT "Gridlark developers <gridlark@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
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
include(CPack)
