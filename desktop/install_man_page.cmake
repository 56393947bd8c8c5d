# Installs one manual page made from its template with the paths of the prefix it is installed
# under, which `cmake --install --prefix` may choose after the build. Run by install(CODE) with
# MAN_TEMPLATE, MAN_WORK (where to make the page; each destination gets a folder beside it),
# MAN_SECTION, MAN_MANDIR, GZIP and the template's fixed variables set.
set(SHIPPED_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_DATADIR}/gridlark")
set(INCLUDE_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_INCLUDEDIR}")
set(EXAMPLES_DIR "${CMAKE_INSTALL_PREFIX}/${MAN_DATADIR}/doc/libfolivex-dev/examples")
# In a manual page a hyphen must be escaped not to be taken for a minus sign.
foreach(path SHIPPED_DIR INCLUDE_DIR EXAMPLES_DIR)
    string(REPLACE "-" "\\-" ${path} "${${path}}")
endforeach()
# Installs may run at once from one build (into different DESTDIRs): each makes its page in a
# folder of its own destination, so none reads a page another is writing.
string(SHA1 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(work_name "${MAN_WORK}" NAME)
get_filename_component(work_folder "${MAN_WORK}" DIRECTORY)
set(MAN_WORK "${work_folder}/${destination}/${work_name}")
configure_file("${MAN_TEMPLATE}" "${MAN_WORK}" @ONLY)
execute_process(COMMAND "${GZIP}" -9 -n -f -k "${MAN_WORK}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "cannot compress ${MAN_WORK}")
endif()
file(INSTALL "${MAN_WORK}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${MAN_MANDIR}/man${MAN_SECTION}")
# Every install has its own folder: left behind, they would pile up in the build folder.
file(REMOVE_RECURSE "${work_folder}/${destination}")
