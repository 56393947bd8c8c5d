# The installed layout, for any prefix (DESTDIR honoured):
#   <libdir>/gridlark/       the game, libfolivex.so, launch and the helper programs
#   <datadir>/gridlark/<edition>/   each edition's shipped tree, read-only: code/directoryname.txt
#                            and content/<edition>; each user's own tree is prepared from it
#   <prefix>/games/quorrin, tallomar  the edition commands (links to gridlark-edition), and
#                            gridlark-launch (a link to the program folder's launch, which keeps
#                            its own name there), in the games' own folder
#   <bindir>/folivex-script, gridlark-script  tools for scripting the control and the game's
#                            screens, not games, so in the folder of ordinary commands
#   the menu entries, icons, AppStream metadata and manual pages (desktop/)
set(GRIDLARK_INSTALL_PROGRAMS ${CMAKE_INSTALL_LIBDIR}/gridlark)
set(GRIDLARK_INSTALL_GAMESDIR games)
# Manual pages and the changelog are installed compressed, as Debian wants them.
find_program(GZIP gzip REQUIRED)

install(TARGETS Gridlark launch folivex folivex-regsvr register-install gridlark-edition
        RUNTIME DESTINATION ${GRIDLARK_INSTALL_PROGRAMS}
        LIBRARY DESTINATION ${GRIDLARK_INSTALL_PROGRAMS})
install(TARGETS folivex-script gridlark-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${GRIDLARK_SHIPPED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gridlark
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE
        PATTERN .stored-puzzles EXCLUDE)

# Relative links, so the commands work under any prefix and inside a DESTDIR.
file(RELATIVE_PATH programs_from_games /prefix/${GRIDLARK_INSTALL_GAMESDIR}
     /prefix/${GRIDLARK_INSTALL_PROGRAMS})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/commands)
foreach(command quorrin tallomar gridlark-launch)
    set(program gridlark-edition)
    if(command STREQUAL gridlark-launch)
        set(program launch)
    endif()
    file(CREATE_LINK ${programs_from_games}/${program} ${CMAKE_BINARY_DIR}/commands/${command}
         SYMBOLIC)
    install(PROGRAMS ${CMAKE_BINARY_DIR}/commands/${command}
            DESTINATION ${GRIDLARK_INSTALL_GAMESDIR})
endforeach()
