# The installed layout, for any prefix (DESTDIR honoured):
#   <libdir>/gridlark/       the game, libfolivex.so, launch and the helper programs
#   <datadir>/gridlark/<edition>/   each edition's shipped tree, read-only: code/directoryname.txt
#                            and content/<edition>; each user's own tree is prepared from it
#   <bindir>/quorrin, tallomar       the edition commands (links to gridlark-edition)
#   <bindir>/folivex-script
set(GRIDLARK_INSTALL_PROGRAMS ${CMAKE_INSTALL_LIBDIR}/gridlark)

install(TARGETS Gridlark launch folivex folivex-regsvr register-install gridlark-edition
        RUNTIME DESTINATION ${GRIDLARK_INSTALL_PROGRAMS}
        LIBRARY DESTINATION ${GRIDLARK_INSTALL_PROGRAMS})
install(TARGETS folivex-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${GRIDLARK_SHIPPED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gridlark
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE
        PATTERN .stored-puzzles EXCLUDE)

# Relative links, so the commands work under any prefix and inside a DESTDIR.
file(RELATIVE_PATH edition_program /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${GRIDLARK_INSTALL_PROGRAMS}/gridlark-edition)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/commands)
foreach(command quorrin tallomar)
    file(CREATE_LINK ${edition_program} ${CMAKE_BINARY_DIR}/commands/${command} SYMBOLIC)
    install(PROGRAMS ${CMAKE_BINARY_DIR}/commands/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
