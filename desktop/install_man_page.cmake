# Installs one manual page made from its template with the paths of the prefix it is installed
# under, which `cmake --install --prefix` may choose after the build. Run by install(CODE) with
# MAN_TEMPLATE, MAN_WORK (a file to make the page in), MAN_SECTION, MAN_MANDIR, GZIP and the
# template's fixed variables set.
set(SHIPPED_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_DATADIR}/gridlark")
set(INCLUDE_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_INCLUDEDIR}")
set(EXAMPLES_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_DATADIR}/doc/libfolivex-dev/examples")
# In a manual page a hyphen must be escaped not to be taken for a minus sign.
foreach(path SHIPPED_DIR INCLUDE_DIR EXAMPLES_DIR)
    string(REPLACE "-" "\\-" ${path} "${${path}}")
endforeach()
configure_file("${MAN_TEMPLATE}" "${MAN_WORK}" @ONLY)
execute_process(COMMAND "${GZIP}" -9 -n -f -k "${MAN_WORK}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "cannot compress ${MAN_WORK}")
endif()
file(INSTALL "${MAN_WORK}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${MAN_MANDIR}/man${MAN_SECTION}")
