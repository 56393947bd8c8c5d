# Copies a built program or library into the staged installation's code folder after every build.
function(gridlark_stage_program target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIDLARK_STAGE_CODE}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${GRIDLARK_STAGE_CODE}/
        VERBATIM)
endfunction()
