# find_package(Folivex) gives the imported target Folivex::folivex: link it to use folivex.h.
include(${CMAKE_CURRENT_LIST_DIR}/FolivexTargets.cmake)
